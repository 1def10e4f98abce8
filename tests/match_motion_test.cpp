#include <gtest/gtest.h>

#include "match/flow.h"
#include "match/pieces.h"
#include "tests/well_fixture.h"

using namespace match;
using testwell::KeyOf;
using testwell::MatchFixture;
using testwell::PlacePiece;
using testwell::SetWell;
using testwell::WellRows;

namespace {

std::vector<std::array<int, 2>> CellsAt(const TPlayer& p) {
    std::vector<std::array<int, 2>> out;
    for (const auto& cell : p.PieceCells->rotations[p.PieceRot])
        out.push_back({p.PieceX + cell.dx, p.PieceY + cell.dy});
    return out;
}

}  // namespace

TEST(PieceTable, CellListsRunColumnByColumnAndKeepTheOddKinds) {
    const auto& table = PieceTable();
    // T in rotation 0 is "..T./..TT/..T./....": column 2 top to bottom, then column 3.
    const auto& t = table[1].cells.rotations[0];
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ((std::array<int, 3>{t[0].dx, t[0].dy, t[0].code}), (std::array<int, 3>{2, 0, 5}));
    EXPECT_EQ((std::array<int, 2>{t[3].dx, t[3].dy}), (std::array<int, 2>{3, 1}));
    for (int rot = 0; rot < 3; ++rot) EXPECT_EQ(table[15].cells.rotations[rot].size(), 7u);
    EXPECT_EQ(table[15].cells.rotations[3].size(), 5u);
    // Kind 16 carries the bomb flag without a bomb cell.
    EXPECT_TRUE(table[16].hasBomb);
    for (const auto& rot : table[16].cells.rotations)
        for (const auto& cell : rot) EXPECT_NE(cell.code, CellBomb);
    EXPECT_EQ(table[7].codes[0][3][1], CellBomb);
    EXPECT_EQ(table[7].solid[0][0][0], 0);
}

// The first pieces of a seeded match, worked out by hand from seed := seed × 134775813 + 1 and
// random(n) = (seed × n) >> 32, with the draws of each spawn in the order class, kind, rotation:
//   seed 20240601 → 3567263806: class 83 (ordinary) → 2846923063: kind 4 → 3777714708: rot 3
//                 → 820712037:  class 19            → 3845877754: kind 6 → 1874204643: rot 1
//                 → 3925312368: class 91            → 3441119537: kind 5 → 686676470:  rot 0
TEST(SpawnPiece, DealsTheSeededSequence) {
    MatchFixture f(20240601);
    for (int i = 0; i < 3; ++i) SpawnPiece(f.Match, 0);
    const TPlayer& p = f.Seat(0);
    EXPECT_EQ(p.Drawn, (std::vector<std::array<int32_t, 2>>{{4, 3}, {6, 1}, {5, 0}}));
    EXPECT_EQ(f.Random.RandSeed, 686676470u);
    EXPECT_EQ(p.PieceKind, 6);
    EXPECT_EQ(p.PieceRot, 1);
    EXPECT_EQ((std::array<int, 2>{p.PieceX, p.PieceY}), (std::array<int, 2>{3, 4}));
    EXPECT_EQ(p.NextView[2][3], 3);  // kind 5 rotation 0 is "..../..../.SS./SS..", code 3
    EXPECT_EQ(p.State, Playing);
}

// Only the class draw of a same-sequence match comes from the seat's seed: the seat's seed takes
// one step, the global seed takes the kind and rotation draws.
TEST(SpawnPiece, SameSequenceDrawsOnlyTheClassFromTheSeatSeed) {
    MatchFixture f(20240601);
    f.Match.SameSequence = true;
    f.Seat(0).Seed = 7;
    SpawnPiece(f.Match, 0);
    EXPECT_EQ(static_cast<uint32_t>(f.Seat(0).Seed), 7u * 134775813u + 1u);
    // class from seed 943430692: (943430692 × 100) >> 32 = 21, an ordinary piece; then the
    // global generator gives kind (seed 3567263806, random(7) = 5) and rotation (seed 2846923063,
    // random(4) = 2).
    EXPECT_EQ(f.Seat(0).Drawn.back(), (std::array<int32_t, 2>{5, 2}));
    EXPECT_EQ(f.Random.RandSeed, 2846923063u);
}

TEST(SpawnPiece, LiftAllowanceGrowsUnderTheNearPenalty) {
    // The O piece (cells in columns 4-5, rows y+1, y+2 of its box) entering at SpawnY 8: one block
    // at column 4, row 9 takes entry rows 8 and 7 away and leaves row 6 free.
    struct Case {
        bool near;
        int expectedY;  // −1: no room, the seat dies
    };
    for (Case c : {Case{true, 6}, Case{false, -1}}) {
        MatchFixture f;
        TPlayer& p = f.Seat(0);
        std::vector<std::string> rows(15, "..........");
        rows[0] = "...#......";  // row 9
        SetWell(f.Match, 0, rows);
        p.SpawnY = 8;
        p.Chika->Active = c.near;
        p.NextKind = 6;
        SpawnPiece(f.Match, 0);
        if (c.expectedY >= 0) {
            EXPECT_EQ(p.State, Playing);
            EXPECT_EQ(p.PieceY, c.expectedY);
        } else {
            EXPECT_EQ(p.State, Dying);
            EXPECT_EQ(p.PieceY, 8);
            EXPECT_EQ(p.Well[4][10], 0) << "the piece is locked where it stood";
        }
    }
}

TEST(MovePiece, BlockedSidewaysMovesCostNothingAndBlockedFallsLock) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    SetWell(f.Match, 0, {"#.........", "#........."});
    PlacePiece(f.Match, 0, 6, 0, 0, 10);  // O cells at columns 1-2: against the wall
    EXPECT_FALSE(MovePiece(f.Match, 0, -1, 0));
    EXPECT_EQ(p.PieceX, 0);
    PlacePiece(f.Match, 0, 6, 0, 1, 20);  // columns 2-3, rows 21-22, beside the block at row 22
    EXPECT_FALSE(MovePiece(f.Match, 0, -1, 0));
    EXPECT_EQ(p.PieceX, 1);
    EXPECT_TRUE(f.Match.DrawInfo.pieceCells[0].empty());
    EXPECT_TRUE(MovePiece(f.Match, 0, 0, 1));
    EXPECT_EQ(p.DescentPoints, 1);
    // Gravity finds the floor: the piece locks at once and the next one enters.
    p.FallTimer = 0;
    UpdateSeats(f.Match);
    EXPECT_EQ(WellRows(f.Match, 0, 22), (std::vector<std::string>{"###.......", "###......."}));
    EXPECT_EQ(p.Drawn.size(), 1u);
    EXPECT_EQ(p.PieceY, 4);
}

TEST(MovePiece, MovesQueueTheOldCellsErasedBeforeTheNewOnes) {
    MatchFixture f;
    PlacePiece(f.Match, 0, 6, 0, 3, 4);
    MovePiece(f.Match, 0, 1, 0);
    const auto& cells = f.Match.DrawInfo.pieceCells[0];
    ASSERT_EQ(cells.size(), 8u);
    EXPECT_EQ(cells[0].pattern, 255);
    EXPECT_EQ(cells[0].column, 4);
    EXPECT_EQ(cells[4].pattern, 0);
    EXPECT_EQ(cells[4].column, 5);
    EXPECT_EQ(f.Match.DrawInfo.piecePending[0], 1);
}

TEST(TurnPiece, NeverKicksOffAWall) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    PlacePiece(f.Match, 0, 0, 1, 8, 10);  // upright I in column 10
    EXPECT_FALSE(TurnPiece(f.Match, 0));  // lying down it would need columns 8-11
    EXPECT_EQ(p.PieceRot, 1);
    EXPECT_EQ(p.PieceX, 8);
    PlacePiece(f.Match, 0, 0, 1, 7, 10);
    EXPECT_TRUE(TurnPiece(f.Match, 0));
    EXPECT_EQ(p.PieceRot, 2);
}

TEST(TurnPiece, SingleBlockVisitsTheCornersOfItsBox) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    PlacePiece(f.Match, 0, 8, 0, 3, 5);
    const std::array<std::array<int, 2>, 4> corners{{{3, 8}, {6, 8}, {6, 5}, {3, 5}}};
    for (const auto& corner : corners) {
        ASSERT_TRUE(TurnPiece(f.Match, 0));
        EXPECT_EQ(CellsAt(p), (std::vector<std::array<int, 2>>{corner}));
    }
    // Against the right wall the corner three columns over is the wall itself.
    PlacePiece(f.Match, 0, 8, 1, 8, 5);  // block at column 8, row 8
    EXPECT_FALSE(TurnPiece(f.Match, 0));
}

// Under the narrow penalty the columns right of the moved wall are free; the block must still not
// turn through the wall into them.
TEST(TurnPiece, SingleBlockCannotJumpTheNarrowWall) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    p.WellWidth = 7;
    for (int r = 1; r <= 23; ++r) {
        p.Well[8][r] = CellFrameWall;
        p.Solid[8][r] = 1;
        for (int c = 9; c <= 11; ++c) p.Well[c][r] = CellEmpty, p.Solid[c][r] = 0;
    }
    PlacePiece(f.Match, 0, 8, 1, 6, 5);  // block at column 6; rotation 2 would put it at 9
    EXPECT_FALSE(TurnPiece(f.Match, 0));
    EXPECT_EQ(p.PieceRot, 1);
}

TEST(HardDrop, PassesAOneRowOverhangAndRestsBelowIt) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    std::vector<std::string> rows(14, "..........");
    rows[0] = "...##.....";  // row 10: a shelf over columns 4-5
    SetWell(f.Match, 0, rows);
    PlacePiece(f.Match, 0, 6, 0, 3, 4);  // O in columns 4-5, rows 5-6
    StartHardDrop(f.Match, 0);
    EXPECT_EQ(p.State, Dropping);
    EXPECT_EQ(p.DropDistance, 3);  // aimed at the shelf: rows 8-9
    UpdateSeats(f.Match);          // rows 15-16 are free, so it jumps the shelf
    EXPECT_EQ(p.PieceY, 14);
    UpdateSeats(f.Match);  // ten more rows do not fit: it lands, walking down to the floor
    auto well = WellRows(f.Match, 0, 10);
    EXPECT_EQ(well[0], "...##.....");
    EXPECT_EQ(well[12], "...##.....");
    EXPECT_EQ(well[13], "...##.....");
    EXPECT_EQ(p.Score, 3);
    EXPECT_EQ(p.DescentPoints, 6);  // two a row, fewer than the ten a penalty unit costs
    EXPECT_EQ(f.Events.Count("fall1"), 1);
}

TEST(HardDrop, BombBarStopsWhereItsBombTouchesAnother) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    SetWell(f.Match, 0, {"....B....."});  // bomb at column 5, row 23
    PlacePiece(f.Match, 0, 7, 3, 4, 4);   // upright bar in column 6, bomb at the bottom
    bool contact = false;
    EXPECT_EQ(LandingRow(f.Match, 0, contact), 19);  // bomb at row 22, beside the other
    EXPECT_TRUE(contact);
    StartHardDrop(f.Match, 0);
    for (int i = 0; i < 3; ++i) UpdateSeats(f.Match);
    EXPECT_TRUE(p.Blasting);
    EXPECT_EQ(f.Match.LastScores[0].Explosions, 1);
    EXPECT_EQ(p.Well[5][23], CellBlasting);
    EXPECT_EQ(p.Well[6][22], CellBlasting);
    EXPECT_EQ(p.Score, 0) << "a drop into an explosion scores nothing";
}

TEST(Keys, ActionsFollowTheBindings) {
    struct Case {
        int action;
        int dx, dy, drot;
    };
    for (Case c : {Case{ActionRight, 1, 0, 0}, Case{ActionLeft, -1, 0, 0},
                   Case{ActionSoftDrop, 0, 1, 0}, Case{ActionTurn, 0, 0, 1}}) {
        MatchFixture f;
        TPlayer& p = f.Seat(0);
        PlacePiece(f.Match, 0, 1, 0, 3, 6);
        p.PendingKey = KeyOf(0, c.action);
        UpdateSeats(f.Match);
        EXPECT_EQ(p.PieceX, 3 + c.dx) << c.action;
        EXPECT_EQ(p.PieceY, 6 + c.dy) << c.action;
        EXPECT_EQ(p.PieceRot, c.drot) << c.action;
        EXPECT_EQ(p.PendingKey, 0);
        EXPECT_EQ(f.Match.LastScores[0].Keystrokes, 1);
    }
}

TEST(Keys, SpaceAndDigitOneReachTheShellAndEveryKeyCounts) {
    MatchFixture f;
    f.Match.LastScores[0].PlayTime = 5;
    for (uint16_t key : {uint16_t{32}, uint16_t{49}, uint16_t{16}}) {
        f.Seat(0).PendingKey = key;
        UpdateSeats(f.Match);
    }
    EXPECT_EQ(f.Events.PausePictures, 1);
    EXPECT_EQ(f.Events.ReplayChecks, 1);
    EXPECT_EQ(f.Match.LastScores[0].Keystrokes, 3);
    EXPECT_LT(f.Match.LastScores[0].PlayTime, 0.1L) << "the first key restarts play time";
}

TEST(Keys, RestPenaltyLetsOnlyMovesThrough) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    PlacePiece(f.Match, 0, 1, 0, 3, 6);
    p.Gokyukei->Active = true;
    p.PendingKey = KeyOf(0, ActionTurn);
    UpdateSeats(f.Match);
    EXPECT_EQ(p.PieceRot, 0);
    p.PendingKey = KeyOf(0, ActionRight);
    UpdateSeats(f.Match);
    EXPECT_EQ(p.PieceX, 4);
}

TEST(Keys, IgnorePenaltySwallowsKeysBetweenReloads) {
    MatchFixture f(20240601);
    TPlayer& p = f.Seat(0);
    PlacePiece(f.Match, 0, 1, 0, 3, 6);
    p.Mushi->Active = true;
    p.Mushi->Level = 18;
    p.Mushi->Skip = 2;
    p.PendingKey = KeyOf(0, ActionRight);
    UpdateSeats(f.Match);  // 2 → 1: swallowed
    EXPECT_EQ(p.PieceX, 3);
    p.PendingKey = KeyOf(0, ActionRight);
    UpdateSeats(f.Match);  // 1 → 0: goes through, reload trunc(random(28) / 10)
    EXPECT_EQ(p.PieceX, 4);
    // seed 20240601 → 3567263806: (3567263806 × 28) >> 32 = 23, so the counter is 2.
    EXPECT_EQ(p.Mushi->Skip, 2);
}

// Items aimed at the opponent wait while the opponent is dying or wiping; the key stays pending.
TEST(Keys, OpponentItemsWaitForTheOpponent) {
    MatchFixture f(20240601);
    TPlayer& p = f.Seat(0);
    TPlayer& o = f.Seat(1);
    p.Items = 1;
    o.State = Wiping;
    o.WipeTimer = 1e9L;  // keep it wiping for the test
    o.NextRot = 2;
    p.PendingKey = KeyOf(0, ActionSkullItem);
    UpdateSeats(f.Match);
    EXPECT_EQ(p.PendingKey, KeyOf(0, ActionSkullItem));
    EXPECT_EQ(p.Items, 1);
    o.State = Playing;
    UpdateSeats(f.Match);
    EXPECT_EQ(p.PendingKey, 0);
    EXPECT_EQ(p.Items, 0);
    EXPECT_TRUE(o.NextKind == 9 || o.NextKind == 10);
    EXPECT_EQ(o.NextRot, 2);
    EXPECT_EQ(f.Match.LastScores[0].Keystrokes, 2) << "a waiting key counts each tick";
}

TEST(Keys, SwapItemExchangesNextPieces) {
    MatchFixture f;
    f.Seat(0).Items = 2;
    f.Seat(0).NextKind = 3, f.Seat(0).NextRot = 1;
    f.Seat(1).NextKind = 5, f.Seat(1).NextRot = 2;
    f.Seat(0).PendingKey = KeyOf(0, ActionSwapItem);
    UpdateSeats(f.Match);
    EXPECT_EQ((std::array<int, 4>{f.Seat(0).NextKind, f.Seat(0).NextRot, f.Seat(1).NextKind,
                                  f.Seat(1).NextRot}),
              (std::array<int, 4>{5, 2, 3, 1}));
    EXPECT_EQ(f.Seat(0).Items, 1);
}

TEST(UpdateSeats, DropPenaltyForcesPiecesDownBelowTheEntryRows) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    p.Ochi->Active = true;
    PlacePiece(f.Match, 0, 6, 0, 3, 7);  // SpawnY + 3: still free
    UpdateSeats(f.Match);
    EXPECT_EQ(p.State, Playing);
    p.PieceY = 8;
    UpdateSeats(f.Match);
    EXPECT_EQ(p.State, Dropping);
}

// A round finished by a gravity lock turns the drop penalty on for a seat without items. The
// piece that finished it is already locked: it is not dropped again, so the round counts one
// clear, one score and one forced drop for the opponent.
TEST(UpdateSeats, RoundFinishedByGravityLocksThePieceOnce) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    SetWell(f.Match, 0, {"####.#####"});
    PlacePiece(f.Match, 0, 8, 0, 5, 23);  // the single block in the gap, far below the entry
    p.LinesLeft = 1;
    p.FallTimer = 0;
    UpdateSeats(f.Match);
    EXPECT_EQ(p.State, Vanishing);
    EXPECT_TRUE(p.Ochi->Active);
    EXPECT_FALSE(p.DropActive);
    for (int tick = 0; tick < 20 && p.State != Wiping; ++tick) UpdateSeats(f.Match);
    EXPECT_EQ(p.State, Wiping);
    EXPECT_EQ(p.LinesLeft, 0);
    EXPECT_EQ(p.Score, 40);
    EXPECT_EQ(f.Match.LastScores[0].ForcedDrops, 1);
}

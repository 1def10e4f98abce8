#include <gtest/gtest.h>

#include "match/clearing.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "tests/well_fixture.h"

using namespace match;
using testwell::MatchFixture;
using testwell::PlacePiece;
using testwell::SetWell;
using testwell::SolidCells;
using testwell::WellRows;

namespace {

// Drops the placed piece one row; it is resting, so it locks and the row test follows.
void LockResting(MatchFixture& f, int seat) {
    EXPECT_FALSE(MovePiece(f.Match, seat, 0, 1));
}

int FiringSlots(const TPlayer& p) {
    int n = 0;
    for (const TPena* pena : p.PenaltySlots) n += pena->Fire;
    return n;
}

}  // namespace

TEST(RemoveRows, RowsAboveFallByTheRowsRemovedBelowAndMarksStay) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    SetWell(f.Match, 0,
            {"#.##.####.",    // row 20
             "####.#####",    // row 21: full once the bar is in
             "##.#.###.#",    // row 22
             "####.#####"});  // row 23: full once the bar is in
    EXPECT_EQ(p.ColumnTop[5], 24) << "an empty column tops at the floor";
    p.RowMarks[20] = 1;
    PlacePiece(f.Match, 0, 0, 1, 3, 20);  // upright bar in column 5, rows 20-23
    LockResting(f, 0);
    EXPECT_EQ(WellRows(f.Match, 0, 20),
              (std::vector<std::string>{"..........", "..........", "#.#######.", "##.#####.#"}));
    EXPECT_EQ(p.ClearedRows, (std::array<int32_t, 5>{23, 21, -1, -1, -1}));
    EXPECT_EQ(p.LinesLeft, 23);
    EXPECT_EQ(p.RowMarks[20], 1);
    EXPECT_EQ(p.RowMarks[22], 0);
    EXPECT_EQ(p.State, Vanishing);
    EXPECT_EQ(f.Events.Count("vanish3"), 1);
    EXPECT_EQ(p.Score, 100);
    EXPECT_EQ(p.ColumnTop[1], 22);
    EXPECT_EQ(p.RowFill[23], 8);
}

// A cleared row with an odd number of skulls costs a life: the opponent's when the row is
// marked, the clearer's own otherwise; the bomb bar's four-row clear never costs its own seat.
TEST(ProcessClear, SkullRowsTakeLives) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        bool marked;
        int kind, rot, x, y;
        int ownLives, opponentLives, kills;
    };
    const std::vector<Case> cases{
        {"one skull, unmarked", {"K.########"}, false, 8, 0, 2, 23, 2, 3, 0},
        {"one skull, marked", {"K.########"}, true, 8, 0, 2, 23, 3, 2, 1},
        {"two skulls, marked", {"K.K#######"}, true, 8, 0, 2, 23, 3, 3, 0},
        {"two skulls, unmarked", {"K.K#######"}, false, 8, 0, 2, 23, 3, 3, 0},
        {"bomb bar, four skull rows",
         {"K####.####", "K####.####", "K####.####", "K####.####"},
         false,
         7,
         3,
         4,
         20,
         4,
         3,
         0},
    };
    for (const Case& c : cases) {
        MatchFixture f(99);
        TPlayer& p = f.Seat(0);
        SetWell(f.Match, 0, c.rows);
        if (c.marked) p.RowMarks[23] = 1;
        PlacePiece(f.Match, 0, c.kind, c.rot, c.x, c.y);
        LockResting(f, 0);
        EXPECT_EQ(p.Lives, c.ownLives) << c.name;
        EXPECT_EQ(f.Seat(1).Lives, c.opponentLives) << c.name;
        EXPECT_EQ(p.Kills, c.kills) << c.name;
        EXPECT_EQ(f.Events.Count("kill"), c.kills) << c.name;
    }
}

TEST(ProcessClear, BombBarFourRowClearEarnsAnItemAndALife) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    SetWell(f.Match, 0, {"#####.####", "#####.####", "#####.####", "#####.####"});
    PlacePiece(f.Match, 0, 7, 3, 4, 20);
    LockResting(f, 0);
    EXPECT_EQ(p.Items, 1);
    EXPECT_EQ(p.FourLineClears, 1);
    EXPECT_EQ(p.Lives, 4);
    EXPECT_EQ(p.LivesGained, 1);
    EXPECT_EQ(f.Events.Count("oneup"), 1);
    EXPECT_EQ(p.VanishTimer, 150.0L);
}

// The cleared row lets the upper bomb down beside the lower one: they go off within the same
// clear and a fresh piece comes at once; the pause of the clear still ends with another spawn.
TEST(ProcessClear, BombsBroughtTogetherByTheCollapseExplode) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    SetWell(f.Match, 0,
            {"....B.....",    // row 21
             "#.########",    // row 22: full once the block is in
             ".#..B....."});  // row 23
    PlacePiece(f.Match, 0, 8, 0, 2, 22);
    LockResting(f, 0);
    EXPECT_TRUE(p.Blasting);
    EXPECT_EQ(f.Match.LastScores[0].Explosions, 1);
    EXPECT_EQ(p.Well[5][22], CellBlasting);
    EXPECT_EQ(p.Well[5][23], CellBlasting);
    EXPECT_EQ(p.State, Vanishing);
    EXPECT_EQ(p.Drawn.size(), 1u);
    for (int tick = 0; tick < 10 && p.State == Vanishing; ++tick) UpdateSeats(f.Match);
    EXPECT_EQ(p.State, Playing);
    EXPECT_EQ(p.Drawn.size(), 2u);
}

// When the piece dealt for such a blast finds no room the seat dies, and the pause of the clear
// does not bring it back: the death is counted once and takes one life.
TEST(ProcessClear, DeathAtTheSpawnForACollapseBlastStaysADeath) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    std::vector<std::string> rows(18, "...#......");  // rows 3-20: a column into the entry rows
    rows.push_back("...#B.....");                     // row 21
    rows.push_back("#.########");                     // row 22: full once the block is in
    rows.push_back(".#..B.....");                     // row 23
    SetWell(f.Match, 0, rows);
    PlacePiece(f.Match, 0, 8, 0, 2, 22);
    LockResting(f, 0);
    EXPECT_TRUE(p.Blasting);
    EXPECT_EQ(p.State, Dying);
    EXPECT_FALSE(p.Alive);
    for (int tick = 0; tick < 700 && p.State == Dying; ++tick) UpdateSeats(f.Match);
    EXPECT_EQ(f.Match.LastScores[0].Deaths, 1);
    EXPECT_EQ(p.Lives, 2);
}

TEST(AddScore, EveryTwoThousandPointsSendsOneWeakAttack) {
    struct Case {
        int before, kind, points, after, attacks;
    };
    for (Case c : {Case{1990, 1, 0, 2030, 1}, Case{3999, 0, 6, 4005, 1}, Case{1900, 1, 0, 1940, 0},
                   Case{0, 4, 0, 1200, 0}}) {
        MatchFixture f;
        f.Seat(0).Score = c.before;
        AddScore(f.Match, 0, c.kind, c.points);
        EXPECT_EQ(f.Seat(0).Score, c.after);
        EXPECT_EQ(FiringSlots(f.Seat(1)), c.attacks) << c.before;
    }
}

TEST(Marks, AddMarksMarksTwoToFiveRowsAndStopsPastTwentyThree) {
    MatchFixture f(20240601);
    TPlayer& p = f.Seat(0);
    p.MarkCount = 1;
    AddMarks(f.Match, 0);
    // seed 20240601 → 3567263806: random(4) = 3, so 3 + 2 = 5 marks.
    int marked = 0;
    for (int r = 0; r <= 23; ++r) {
        marked += p.RowMarks[r];
        if (p.RowMarks[r]) {
            EXPECT_GE(r, 8);
        }
    }
    EXPECT_EQ(marked, 5);
    EXPECT_EQ(p.MarkCount, 6);
    EXPECT_EQ(p.MarkTimer % 10000, 0);

    p.MarkCount = 24;
    p.MarkTimer = 123;
    auto before = p.RowMarks;
    AddMarks(f.Match, 0);
    EXPECT_EQ(p.RowMarks, before);
    EXPECT_EQ(p.MarkTimer, 123);
}

TEST(Marks, DrawMarksMarksOneLowRowPerCount) {
    MatchFixture f(5);
    TPlayer& p = f.Seat(0);
    p.RowMarks[3] = 1;
    p.MarkCount = 1;
    DrawMarks(f.Match, 0);
    int marked = 0;
    for (int r = 0; r <= 23; ++r) marked += p.RowMarks[r] && r >= 10;
    EXPECT_EQ(marked, 1);
    EXPECT_EQ(p.RowMarks[3], 0);
    EXPECT_GE(p.MarkTimer, 10000);
    EXPECT_LE(p.MarkTimer, 60000);
}

// With one cell of budget the blast takes the two touching bombs and the one block beside them,
// throws that block into the opponent's well, and glows for twenty steps.
TEST(Explosion, BudgetOfOneTakesOneMoreCell) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    SetWell(f.Match, 0, {"..#BB#...."});
    p.BombX = 4, p.BombY = 23;
    ASSERT_TRUE(FindPartnerBomb(f.Match, 0, 4, 23));
    StartExplosion(f.Match, 0);
    p.BlastBudget = 1;
    int ticks = 0;
    for (; ticks < 400 && p.BlastPhase == 0; ++ticks) ExplosionStep(f.Match, 0);
    EXPECT_EQ(p.BlastBudget, 20);
    for (; ticks < 400 && p.Blasting; ++ticks) ExplosionStep(f.Match, 0);
    EXPECT_FALSE(p.Blasting);
    // Ring 1 around (4, 23) holds one solid cell that is not yet blasted: column 3.
    EXPECT_EQ(WellRows(f.Match, 0, 23), (std::vector<std::string>{".....#...."}));
    EXPECT_EQ(SolidCells(f.Seat(1)), 1);
    EXPECT_EQ(f.Events.Count("explosion2"), 1);
}

// On an empty well the search finds nothing out to ring 23: one draw for ring 1 and one for each
// of the rings 2 … 24, then the after-glow begins.
TEST(Explosion, EmptyWellSearchWalksOutToTheLastRing) {
    MatchFixture f(77);
    TPlayer& p = f.Seat(0);
    SetWell(f.Match, 0, {"....BB....", ".........."});
    p.BombX = 5, p.BombY = 22, p.PartnerX = 6, p.PartnerY = 22;
    StartExplosion(f.Match, 0);
    p.BlastTimer = 0;
    platform::RandomGenerator expected;
    expected.RandSeed = f.Random.RandSeed;
    for (int i = 0; i < 24; ++i) expected.Random(1);
    ExplosionStep(f.Match, 0);
    EXPECT_EQ(f.Random.RandSeed, expected.RandSeed);
    EXPECT_EQ(p.BlastPhase, 1);
    EXPECT_EQ(SolidCells(f.Seat(1)), 0);
}

TEST(ThrowBlock, AvoidsTheColumnsOfTheFallingPiece) {
    MatchFixture f(20240601);
    TPlayer& v = f.Seat(1);
    SetWell(f.Match, 1, {"#........."});
    // seed 20240601 → 3567263806: random(10) = 8, column 9; the upright bar in column 9 sends
    // the block four columns on, wrapping to column 3.
    PlacePiece(f.Match, 1, 0, 1, 7, 4);
    ThrowBlock(f.Match, 1, CellSkull);
    EXPECT_EQ(v.Well[3][23], CellSkull);
    EXPECT_EQ(v.RowSkulls[23], 1);
    EXPECT_EQ(v.RowFill[23], 2);
    EXPECT_EQ(v.ColumnTop[3], 23);
    ThrowBlock(f.Match, 1, CellBomb);  // bombs are never thrown
    EXPECT_EQ(SolidCells(v), 2);
}

// After the column choice the block never lands under the falling piece (with the well 6 or 7
// wide, four columns on can wrap back into the piece) and never onto a solid row-1 cell.
TEST(ThrowBlock, NeverLandsInThePieceOrOnASolidCell) {
    struct Case {
        const char* name;
        int width;
        std::vector<std::string> rows;
        int kind, rot, x, y;
        int column, row;  // where the skull lands; 0: it is not thrown
    };
    const std::vector<Case> cases{
        // random(7) = 5: column 6 is the bar's, four on wraps to column 3, the bar's too; the next
        // free column to the right is 7.
        {"wrap into the piece", 7, {"#######"}, 0, 0, 3, 21, 7, 22},
        // random(10) = 8: column 9, full to the top.
        {"row 1 solid", 10, std::vector<std::string>(23, "........#."), 6, 0, 3, 4, 0, 0},
    };
    for (const Case& c : cases) {
        MatchFixture f(20240601);  // → 3567263806
        TPlayer& v = f.Seat(1);
        SetWell(f.Match, 1, c.rows);
        if (c.width < 10) v.Sema->Start(1, c.width, 10);
        PlacePiece(f.Match, 1, c.kind, c.rot, c.x, c.y);
        const int solid = SolidCells(v);
        ThrowBlock(f.Match, 1, CellSkull);
        EXPECT_TRUE(PieceFits(f.Match, 1, 0, 0)) << c.name;
        EXPECT_EQ(SolidCells(v), solid + (c.column ? 1 : 0)) << c.name;
        if (c.column) {
            EXPECT_EQ(v.Well[c.column][c.row], CellSkull) << c.name;
        }
        for (int r = 1; r <= 23; ++r) {
            int fill = 0;
            for (int col = 1; col <= v.WellWidth; ++col) fill += v.Solid[col][r];
            EXPECT_EQ(v.RowFill[r], fill) << c.name << " row " << r;
        }
    }
}

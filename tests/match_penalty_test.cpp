// The thirteen penalties: lengths, firing, returns, passing, wearing off, narrowing, the light.
#include <gtest/gtest.h>

#include "match/flow.h"
#include "match/penalties.h"
#include "well_fixture.h"

namespace {

using namespace match;
using testwell::MatchFixture;
using testwell::SetWell;
using testwell::WellRows;

TEST(PenaltyTest, SetRemainingStoresAByteAndCapsAt255) {
    MatchFixture f;
    TPena& pena = *f.Seat(0).Dai;
    const struct {
        int value, stored;
    } cases[] = {{0, 0}, {120, 120}, {254, 254}, {255, 255}, {300, 255}, {100000, 255}};
    for (const auto& c : cases) {
        pena.SetRemaining(c.value);
        EXPECT_EQ(pena.Remaining, c.stored) << c.value;
    }
}

TEST(PenaltyTest, SlotsFollowTheFiringOrderWithLabelsAndRanges) {
    MatchFixture f;
    const auto& slots = f.Seat(1).PenaltySlots;
    EXPECT_EQ(slots[SlotBlockChange], f.Seat(1).PenaBlockChange.get());
    EXPECT_EQ(slots[SlotPochi], f.Seat(1).Pochi.get());
    EXPECT_EQ(slots[SlotGokyukei], f.Seat(1).Gokyukei.get());
    EXPECT_EQ(slots[SlotMove]->Label, "");
    EXPECT_EQ(slots[SlotOchi]->Label, "落ペナ");
    EXPECT_EQ(slots[SlotMushi]->Label, "無視ペ");
    EXPECT_EQ(slots[SlotSema]->Range, 40);
    EXPECT_EQ(slots[SlotGokyukei]->Range, 2);
}

// An attack that fires the piece change and the shift together takes two ticks.
TEST(PenaltyTest, OnlyOnePenaltyFiresPerTick) {
    MatchFixture f;
    TPlayer& p = f.Seat(1);
    p.PenaRotate->Fire = true;
    p.PenaMove->Fire = true;
    p.PenaMove->Shift = 2;
    FireOne(f.Match, 1);
    EXPECT_EQ(p.PieceX, 5);
    EXPECT_FALSE(p.PenaMove->Fire);
    EXPECT_TRUE(p.PenaRotate->Fire);
    FireOne(f.Match, 1);
    EXPECT_FALSE(p.PenaRotate->Fire);
}

TEST(PenaltyTest, NothingFiresOnASeatOutOfPlay) {
    MatchFixture f;
    f.Seat(0).Alive = false;
    f.Seat(0).PenaMove->Fire = true;
    f.Seat(0).PenaMove->Shift = 1;
    FireOne(f.Match, 0);
    EXPECT_TRUE(f.Seat(0).PenaMove->Fire);
    EXPECT_EQ(f.Seat(0).PieceX, 3);
}

TEST(PenaltyTest, NarrowingLosesTheBlocksRightOfTheNewWall) {
    MatchFixture f;
    SetWell(f.Match, 0, {"K........B", "1234.12341"});
    TPlayer& p = f.Seat(0);
    p.Sema->Start(0, 7, 10);
    EXPECT_EQ(p.WellWidth, 7);
    EXPECT_EQ(WellRows(f.Match, 0, 22), (std::vector<std::string>{"K......|..", "####.##|.."}));
    EXPECT_EQ(p.Solid[8][0], 1);
    EXPECT_EQ(p.Solid[9][23], 0);
    EXPECT_EQ(p.RowFill[23], 6);
    EXPECT_EQ(p.BombTop[9], FloorRow);  // the lost bomb no longer counts

    p.Sema->Finish(0);
    EXPECT_EQ(p.WellWidth, 10);
    EXPECT_EQ(WellRows(f.Match, 0, 22), (std::vector<std::string>{"K.........", "####.##..."}));
    EXPECT_EQ(p.Well[11][12], CellFrameWall);
    EXPECT_EQ(p.Well[9][0], CellFrameEdge);
    EXPECT_EQ(p.Solid[11][23], 1);
}

// The narrow penalty wearing off at a lock widens the well before the row test counts the piece:
// the row the piece completes in nine columns is not full in ten, and stays.
TEST(PenaltyTest, NarrowingEndingAtALockCountsThePieceOnce) {
    MatchFixture f;
    SetWell(f.Match, 0, {"####.####."});
    TPlayer& p = f.Seat(0);
    p.Sema->Start(0, 9, 1);
    testwell::PlacePiece(f.Match, 0, 0, 1, 3, 20);  // upright bar in column 5, resting
    p.DescentPoints = 10;                           // one unit: the lock finishes the penalty
    EXPECT_FALSE(MovePiece(f.Match, 0, 0, 1));
    EXPECT_FALSE(p.Sema->Active);
    EXPECT_EQ(p.State, Playing);
    EXPECT_EQ(p.RowFill[23], 9);
    EXPECT_EQ(WellRows(f.Match, 0, 23), (std::vector<std::string>{"#########."}));
}

// A blast still running while the walls move in must not blow a hole in the new wall.
TEST(PenaltyTest, NarrowWallSurvivesARunningBlast) {
    MatchFixture f;
    SetWell(f.Match, 0, {"......BB.."});
    TPlayer& p = f.Seat(0);
    p.BombX = 7, p.BombY = 23, p.PartnerX = 8, p.PartnerY = 23;
    StartExplosion(f.Match, 0);  // column 8 is blown up
    p.Sema->Start(0, 7, 10);     // and becomes the wall
    EndExplosion(f.Match, 0);
    EXPECT_EQ(p.Well[8][23], CellFrameWall);
    EXPECT_EQ(p.Solid[8][23], 1);
    EXPECT_EQ(p.Well[7][23], CellEmpty);
}

// The piece slides left to fit the narrower well; with no room anywhere the seat dies.
TEST(PenaltyTest, NarrowingPushesThePieceLeftOrKillsTheSeat) {
    MatchFixture f;
    testwell::PlacePiece(f.Match, 0, 6, 0, 7, 4);  // the square covers columns 8 and 9
    f.Seat(0).Sema->Start(0, 6, 10);
    EXPECT_EQ(f.Seat(0).PieceX, 4);
    EXPECT_EQ(f.Seat(0).State, Playing);

    std::vector<std::string> full(23, "111111.111");
    SetWell(f.Match, 1, full);
    testwell::PlacePiece(f.Match, 1, 8, 0, 7, 4);  // the single block sits in the gap at column 7
    f.Seat(1).Sema->Start(1, 6, 10);
    EXPECT_EQ(f.Seat(1).State, Dying);
    EXPECT_EQ(f.Match.LastScores[1].Deaths, 1);
}

// Speed, dark and rest add their length to the one they already have, so arriving again about
// doubles them; the others add just the new length; the near penalty adds random(30).
TEST(PenaltyTest, ArrivingWhileActiveLengthens) {
    const struct {
        int slot, strongRange, addRange;
        bool doubles;
    } cases[] = {
        {SlotHaya, 120, 0, true},    {SlotKura, 35, 0, true},   {SlotGokyukei, 3, 0, true},
        {SlotDai, 120, 0, false},    {SlotSema, 120, 0, false}, {SlotMushi, 120, 0, false},
        {SlotChika, 120, 30, false},
    };
    for (const auto& c : cases) {
        MatchFixture f(77);
        TPena& pena = *f.Seat(1).PenaltySlots[c.slot];
        pena.Start(1, c.slot == SlotSema ? 8 : 500, 10);
        platform::RandomGenerator expect = f.Random;
        int length = expect.Random(c.strongRange) + 1;
        int want = c.doubles ? 10 + 10 + length : 10 + length;
        if (c.addRange) want = 10 + expect.Random(c.addRange);
        pena.Activate(1, 1);
        EXPECT_EQ(pena.Remaining, want) << "slot " << c.slot;
        EXPECT_TRUE(pena.Active);
    }
}

TEST(PenaltyTest, SpeedPenaltyStartsAndEndsTheFastGravity) {
    MatchFixture f(5);
    TPlayer& p = f.Seat(0);
    platform::RandomGenerator expect = f.Random;
    const int remaining = expect.Random(60) + 1;
    const int interval = expect.Random(10) * 100 + 333;
    p.Haya->Activate(0, 0);
    EXPECT_EQ(p.Haya->Remaining, remaining);
    EXPECT_EQ(p.FallInterval, interval);
    EXPECT_EQ(p.FallTimer, interval);
    p.Haya->Finish(0);
    EXPECT_EQ(p.FallInterval, 3000);
    EXPECT_FALSE(p.Haya->Active);
}

TEST(PenaltyTest, ReflectMovesALastingPenaltyToTheOpponent) {
    MatchFixture f(9);
    TPlayer& a = f.Seat(0);
    TPlayer& b = f.Seat(1);
    a.Chika->Start(0, 12, 7);
    platform::RandomGenerator expect = f.Random;
    const int length = expect.Random(30) + 7 + 1;
    a.Chika->Reflect(0);
    EXPECT_FALSE(a.Chika->Active);
    EXPECT_EQ(a.SpawnY, 4);
    EXPECT_TRUE(b.Chika->Active);
    EXPECT_EQ(b.SpawnY, 12);
    EXPECT_EQ(b.Chika->Remaining, length);

    // Against an active one the lengths add up and nothing is drawn.
    a.Dai->Start(0, 0, 4);
    b.Dai->Start(1, 0, 6);
    const uint32_t seed = f.Random.RandSeed;
    a.Dai->Reflect(0);
    EXPECT_EQ(b.Dai->Remaining, 10);
    EXPECT_FALSE(a.Dai->Active);
    EXPECT_EQ(f.Random.RandSeed, seed);

    a.Ochi->Active = true;
    a.Ochi->Reflect(0);
    EXPECT_FALSE(a.Ochi->Active);
    EXPECT_TRUE(b.Ochi->Active);
}

TEST(PenaltyTest, ReturnArmsOwnPenaltyAndPassingSendsIt) {
    MatchFixture f(3);
    TPlayer& a = f.Seat(0);
    a.Mushi->Start(0, 15, 20);
    a.PendingReturns = 2;
    CarryOutReturn(f.Match, 0);
    EXPECT_TRUE(a.Mushi->Armed);
    EXPECT_EQ(a.PendingReturns, 1);
    EXPECT_EQ(f.Events.Count("Pena1"), 1);

    f.Seat(1).State = Dropping;  // passing waits for the opponent to be playing
    PassArmed(f.Match, 0);
    EXPECT_TRUE(a.Mushi->Active);
    f.Seat(1).State = Playing;
    PassArmed(f.Match, 0);
    EXPECT_FALSE(a.Mushi->Active);
    EXPECT_FALSE(a.Mushi->Armed);
    EXPECT_TRUE(f.Seat(1).Mushi->Active);
    EXPECT_EQ(f.Seat(1).Mushi->Level, 15);
}

// Nothing to arm on either side: a coin decides on one weak attack and every return is dropped.
TEST(PenaltyTest, ReturnWithNothingToArmMayBecomeAWeakAttack) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        MatchFixture f(seed);
        f.Seat(0).PendingReturns = 3;
        platform::RandomGenerator expect = f.Random;
        const bool attack = expect.Random(2) == 0;
        const int slot = attack ? expect.Random(12) : -1;
        CarryOutReturn(f.Match, 0);
        EXPECT_EQ(f.Seat(0).PendingReturns, 0);
        for (int i = 0; i < PenaltyCount; ++i)
            EXPECT_EQ(f.Seat(1).PenaltySlots[i]->Fire, i == slot) << "seed " << seed;
    }
}

TEST(PenaltyTest, ReturnAgainstAFallenOpponentIsSpentWithoutEffect) {
    MatchFixture f;
    f.Seat(0).Dai->Start(0, 0, 5);
    f.Seat(0).PendingReturns = 2;
    f.Seat(1).Alive = false;
    const uint32_t seed = f.Random.RandSeed;
    CarryOutReturn(f.Match, 0);
    EXPECT_EQ(f.Seat(0).PendingReturns, 1);
    EXPECT_FALSE(f.Seat(0).Dai->Armed);
    EXPECT_EQ(f.Random.RandSeed, seed);
}

TEST(PenaltyTest, DescentWearsOffAllButTheRestPenalty) {
    MatchFixture f;
    TPlayer& p = f.Seat(0);
    p.Chika->Start(0, 10, 2);
    p.Dai->Start(0, 0, 5);
    p.Gokyukei->Start(0, 0, 1);
    p.DescentPoints = 27;
    SpendDescent(f.Match, 0);
    EXPECT_EQ(p.DescentPoints, 7);
    EXPECT_FALSE(p.Chika->Active);
    EXPECT_EQ(p.SpawnY, 4);
    EXPECT_EQ(p.Dai->Remaining, 3);
    EXPECT_TRUE(p.Gokyukei->Active);

    RestCount(f.Match, 0, 9);
    EXPECT_TRUE(p.Gokyukei->Active);
    RestCount(f.Match, 0, 1);
    EXPECT_FALSE(p.Gokyukei->Active);
}

// Changing a piece where no kind fits and no slide to the left helps kills the seat once and
// stops trying.
TEST(PenaltyTest, PieceChangeWithNoRoomDiesOnceAndStops) {
    MatchFixture f(11);
    std::vector<std::string> full(23, "1111111111");
    SetWell(f.Match, 0, full);
    TPlayer& p = f.Seat(0);
    p.PenaBlockChange->Activate(0, 0);
    EXPECT_EQ(p.State, Dying);
    EXPECT_FALSE(p.Alive);
    EXPECT_EQ(f.Match.LastScores[0].Deaths, 1);
    EXPECT_EQ(f.Events.Count("dead"), 1);
}

TEST(PenaltyTest, PieceChangeKeepsAKindThatFits) {
    MatchFixture f(21);
    TPlayer& p = f.Seat(0);
    p.PenaBlockChange->Activate(0, 0);
    EXPECT_TRUE(PieceFits(f.Match, 0, 0, 0));
    EXPECT_LT(p.PieceKind, 7);
    EXPECT_EQ(p.State, Playing);
}

TEST(PenaltyTest, ClearEffectsAimAtTheRightSlots) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        MatchFixture f(seed);
        ApplyClearEffect(f.Match, 1, 4);
        int fired = -1;
        for (int i = 0; i < PenaltyCount; ++i)
            if (f.Seat(1).PenaltySlots[i]->Fire) fired = i;
        EXPECT_GE(fired, SlotKura);
        EXPECT_EQ(f.Seat(1).PenaltySlots[fired]->Strong, 1);
    }
    MatchFixture f;
    f.Seat(1).Alive = false;
    const uint32_t seed = f.Random.RandSeed;
    ApplyClearEffect(f.Match, 1, 3);
    EXPECT_EQ(f.Random.RandSeed, seed);
}

TEST(PenaltyTest, ForcedDropCountsForTheSenderAndRepeats) {
    MatchFixture f;
    TPlayer& p = f.Seat(1);
    p.Pochi->Drops = 2;
    p.Pochi->Activate(1, 0);
    EXPECT_EQ(p.State, Dropping);
    EXPECT_EQ(f.Match.LastScores[0].ForcedDrops, 1);
    EXPECT_TRUE(p.Pochi->Fire);
    EXPECT_EQ(p.Pochi->Drops, 1);
}

// The light moves a column every 300 ms and bounces off the walls.
TEST(PenaltyTest, DarkLightBouncesAtTheWalls) {
    const struct {
        int column, dir, width, nextColumn, nextDir;
    } cases[] = {{5, 1, 10, 6, 1}, {10, 1, 10, 9, -1}, {1, -1, 10, 2, 1}, {7, 1, 7, 6, -1}};
    for (const auto& c : cases) {
        MatchFixture f;
        TPlayer& p = f.Seat(0);
        p.WellWidth = c.width;
        p.Kura->Active = true;
        p.Kura->LightColumn = static_cast<int8_t>(c.column);
        p.Kura->LightDir = static_cast<int8_t>(c.dir);
        p.Kura->LightTimer = 1;
        DarkStep(f.Match, 0);
        EXPECT_EQ(p.Kura->LightColumn, c.nextColumn);
        EXPECT_EQ(p.Kura->LightDir, c.nextDir);
        EXPECT_EQ(p.Kura->LightTimer, 300);
    }
}

TEST(PenaltyTest, DarkLightStopsAboveThePieceOrTheStack) {
    MatchFixture f;
    SetWell(f.Match, 0, {"..1.......", "..1......."});
    TPlayer& p = f.Seat(0);  // the square's cells are at columns 4–5, rows 5–6
    p.Kura->LightColumn = 4;
    DarkRow(f.Match, 0);
    EXPECT_EQ(p.Kura->LightRow, 4);
    p.Kura->LightColumn = 3;
    DarkRow(f.Match, 0);
    EXPECT_EQ(p.Kura->LightRow, 21);
}

TEST(PenaltyTest, SeatResetClearsLastingPenaltiesAndTheOpponentsArming) {
    MatchFixture f;
    f.Seat(0).Kura->Start(0, 0, 9);
    f.Seat(0).Kura->Armed = true;
    f.Seat(1).Dai->Start(1, 0, 9);
    f.Seat(1).Dai->Armed = true;
    f.Seat(0).PenaMove->Fire = true;
    ResetSeatPenalties(f.Match, 0);
    EXPECT_FALSE(f.Seat(0).Kura->Active);
    EXPECT_TRUE(f.Seat(0).Kura->Armed);  // Clear leaves arming alone
    EXPECT_FALSE(f.Seat(0).PenaMove->Fire);
    EXPECT_TRUE(f.Seat(1).Dai->Active);
    EXPECT_FALSE(f.Seat(1).Dai->Armed);
}

}  // namespace

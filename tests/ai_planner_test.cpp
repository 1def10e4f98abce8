#include <gtest/gtest.h>

#include <set>

#include "match/flow.h"
#include "tests/ai_fixture.h"

using namespace match;
using testai::DuvorFixture;
using testwell::KeyOf;
using testwell::PlacePiece;
using testwell::SetWell;

namespace {

// The tick, counted from the match start, on which seat 0 first shows an action: a key reached
// the seat or the piece turned.
int FirstActionTick(int level, uint32_t seed) {
    DuvorFixture f(level, seed);
    Match& m = f.Match;
    m.Seats[1].Computer = false;
    StartMatch(m);
    const int rot = f.Seat(0).PieceRot;
    for (int tick = 1; tick <= 100; ++tick) {
        UpdateSeats(m);
        if (m.LastScores[0].Keystrokes > 0 || f.Seat(0).PieceRot != rot) return tick;
    }
    return -1;
}

}  // namespace

TEST(DuvorPace, FirstActionComesOnePeriodAfterTheLifeStarts) {
    std::set<int> weak;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        const int tick = FirstActionTick(0, seed);
        EXPECT_GE(tick, 35) << seed;
        EXPECT_LE(tick, 37) << seed;
        weak.insert(tick);
        EXPECT_EQ(FirstActionTick(3, seed), 10) << seed;
    }
    EXPECT_EQ(weak.size(), 3u);  // the weak pace is drawn: all of 35, 36 and 37 turn up
}

TEST(DuvorPace, AdjustmentsStayWithinTheStrengthsBounds) {
    struct Case {
        int level, start, delta, times, expected;
    };
    const Case cases[] = {
        {0, 35, 1, 5, 33},   // the survivor speeds up, never below 33
        {0, 35, -1, 5, 37},  // the dying seat slows down, never above 37
        {2, 15, 1, 1, 14},  {3, 10, 1, 3, 9}, {3, 10, -1, 3, 11}, {1, 25, -1, 1, 26},
    };
    for (const Case& c : cases) {
        ai::TAI ai(c.level);
        ai.period = c.start;
        for (int i = 0; i < c.times; ++i) ai.AdjustPeriod(c.delta);
        EXPECT_EQ(ai.period, c.expected) << c.level << " " << c.delta;
    }
}

// Rows 22 and 23 lack only column 10; the upright bar dropped there fills both, and both go
// before the next piece is looked at: everything above sinks two rows.
TEST(DuvorLookAhead, SimulatedDropRemovesTwoAdjacentFullRows) {
    DuvorFixture f(0);
    SetWell(f.Match, 0,
            {"#.........",  //
             "#########.",  //
             "#########."});
    f.Look();
    f.AI.SimulateDrop({8, 1, 0, 0, 0}, 0);  // kind 0 upright: box column 2 lands in column 10
    const ai::TWorkWell& w = f.AI.work;
    EXPECT_EQ(w.RowFill[23], 2);  // the old row 21 and the bar's cell from row 21
    EXPECT_EQ(w.RowFill[22], 1);  // the bar's top cell
    EXPECT_EQ(w.RowFill[21], 0);
    EXPECT_EQ(w.ColumnTop[10], 22);
    EXPECT_EQ(w.ColumnTop[1], 23);
    EXPECT_EQ(w.ColumnTop[5], 24);  // an empty column stays at the floor
    EXPECT_EQ(w.Solid[1][23], 1);
    EXPECT_EQ(w.Solid[1][22], 0);
}

// Kind 10 with an item in hand buys row marks on the very first placement looked at, and that
// ends the evaluation; without an item every placement is scored.
TEST(DuvorEvaluation, QueuedSpecialActionEndsTheEvaluation) {
    struct Case {
        int items;
        size_t candidates;
        std::vector<uint16_t> keys;
    };
    const Case cases[] = {
        {1, 1, {KeyOf(0, ActionMarkItem)}},
        {0, 32, {}},  // 4 rotations × 8 positions of a three-wide piece
    };
    for (const Case& c : cases) {
        DuvorFixture f(1);
        PlacePiece(f.Match, 0, 10, 0, 3, 4);
        f.Seat(0).Items = c.items;
        f.AI.ResetReach(f.Match, 0, 10);
        f.Look();
        EXPECT_EQ(f.AI.EvaluatePlacements(f.Match, 0, 10, nullptr), c.items == 0);
        EXPECT_EQ(f.AI.candidates.size(), c.candidates);
        EXPECT_EQ(f.AI.queuedKeys, c.keys);
    }
}

// With a plan of queued keys the opponent presses them one per action step and then plans anew.
TEST(DuvorEvaluation, QueuedKeysArePressedBeforeAnyMove) {
    DuvorFixture f(1);
    PlacePiece(f.Match, 0, 10, 0, 3, 4);
    f.Seat(0).Items = 1;
    f.AI.PlanningStep(f.Match, 0);  // first stage: queues the mark item
    f.AI.PlanningStep(f.Match, 0);  // finish: no look-ahead, no target
    ASSERT_EQ(f.AI.planReady, 1);
    f.AI.ActionStep(f.Match, 0);
    EXPECT_EQ(f.Seat(0).PendingKey, KeyOf(0, ActionMarkItem));
    EXPECT_EQ(f.AI.planReady, 0);
    EXPECT_TRUE(f.AI.queuedKeys.empty());
}

// The dark penalty swaps the best finalist with one drawn among the first three.
TEST(DuvorTarget, UnderTheDarkPenaltyTheTargetIsOneOfTheBestThree) {
    std::set<int> chosen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        DuvorFixture f(3, seed);
        f.Seat(0).Kura->Active = true;
        for (int i = 0; i < 6; ++i) f.AI.finalists.push_back({i - 2, 0, 100 - 10 * i, 0, 0});
        f.AI.ChooseTarget(f.Match, 0);
        chosen.insert(f.AI.targetColumn);
    }
    // Costs fall with the column here, so the best three are columns 3, 2 and 1.
    EXPECT_EQ(chosen, (std::set<int>{1, 2, 3}));

    DuvorFixture clear(3);
    for (int i = 0; i < 6; ++i) clear.AI.finalists.push_back({i - 2, 0, 100 - 10 * i, 0, 0});
    const uint32_t seed = clear.Random.RandSeed;
    clear.AI.ChooseTarget(clear.Match, 0);
    EXPECT_EQ(clear.AI.targetColumn, 3);
    EXPECT_EQ(clear.Random.RandSeed, seed);  // no draw without the dark penalty
}

// The second-pit rule also applies to the next piece, judged against the well after the
// finalist's drop: an upright bar in column 8 leaves column 7 a pit beside the one in column 2.
TEST(DuvorEvaluation, SecondDeepPitCostsInTheLookAheadToo) {
    auto costOfBarInColumn8 = [](bool firstPit) {
        DuvorFixture f(0);
        const char* row = firstPit ? "#.####..##" : "######..##";
        SetWell(f.Match, 0, {row, row, row});
        f.Look();
        const ai::TCandidate parent{3, 0, 0, 0, 0};
        f.AI.EvaluatePlacements(f.Match, 0, 0, &parent);
        for (const ai::TCandidate& c : f.AI.candidates)
            if (c.column == 6 && c.rotation == 1) return c.cost;
        return -1000;
    };
    EXPECT_EQ(costOfBarInColumn8(true) - costOfBarInColumn8(false), 100);
}

// A target in a rotation that looks the same as one fewer turns away is steered to the nearer one:
// no turns that change nothing on screen.
TEST(DuvorTarget, SameLookingPoseNeedsNoExtraTurns) {
    struct Case {
        int kind, pieceRot, targetColumn, targetRot, column, rot;
    };
    const Case cases[] = {
        {6, 2, 5, 0, 5, 2},  // the square looks the same in every rotation
        {0, 3, 4, 1, 4, 3},  // the upright bar in rotations 1 and 3
        {8, 1, 5, 0, 5, 1},  // the single block: box column 0 in rotations 0 and 1
        {8, 2, 5, 0, 2, 2},  // … and box column 3 in rotation 2
        {1, 3, 4, 1, 4, 1},  // the T differs in every rotation
    };
    for (const Case& c : cases) {
        DuvorFixture f(3);
        PlacePiece(f.Match, 0, c.kind, c.pieceRot, 3, 4);
        f.AI.ResetReach(f.Match, 0, c.kind);
        f.AI.finalists.push_back({c.targetColumn, c.targetRot, 0, 0, 0});
        f.AI.ChooseTarget(f.Match, 0);
        EXPECT_EQ((std::array<int, 2>{f.AI.targetColumn, f.AI.targetRotation}),
                  (std::array<int, 2>{c.column, c.rot}))
            << "kind " << c.kind;
    }
}

// The menus only mark a seat computer-played and set its strength; the match start gives it a
// planner of that strength.
TEST(DuvorSeat, MatchStartGivesAMarkedSeatItsPlanner) {
    DuvorFixture f(0);
    TPlayer& p = f.Seat(1);
    p.Computer = true;
    p.ComputerLevel = 2;
    StartMatch(f.Match);
    const ai::TAI* planner = f.Duvor.Planner(1);
    ASSERT_NE(planner, nullptr);
    EXPECT_EQ(planner->level, 2);
    EXPECT_EQ(planner->period, 15);
    EXPECT_EQ(planner->enabled, 1);
}

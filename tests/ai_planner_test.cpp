#include <gtest/gtest.h>

#include <set>

#include "match/clearing.h"
#include "match/flow.h"
#include "match/penalties.h"
#include "match/pieces.h"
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

// Items bought by the first stage make the plan ready in the same tick; the opponent presses the
// queued keys one per action step and then plans anew.
TEST(DuvorEvaluation, QueuedKeysArePressedBeforeAnyMove) {
    DuvorFixture f(1);
    PlacePiece(f.Match, 0, 10, 0, 3, 4);
    f.Seat(0).Items = 1;
    f.AI.PlanningStep(f.Match, 0);  // the first stage queues the mark item: no look-ahead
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

// The target is the rotation the planner scored, even where another looks the same: turning is
// one way only, so the square in rotation 2 turns twice to come back to rotation 0, though
// nothing changes on screen.
TEST(DuvorTarget, TheScoredRotationIsSteeredToEvenWhenAnotherLooksTheSame) {
    struct Case {
        int kind, pieceRot, column, rotation;
    };
    const Case cases[] = {
        {6, 2, 5, 0},  // the square
        {0, 3, 4, 1},  // the upright bar in rotations 1 and 3
        {8, 1, 5, 0},  // the single block: box column 0 in rotations 0 and 1
    };
    for (const Case& c : cases) {
        DuvorFixture f(3);
        PlacePiece(f.Match, 0, c.kind, c.pieceRot, 3, 4);
        f.AI.ResetReach(f.Match, 0, c.kind);
        f.AI.finalists.push_back({c.column, c.rotation, 0, 0, 0});
        f.AI.ChooseTarget(f.Match, 0);
        EXPECT_EQ((std::array<int, 2>{f.AI.targetColumn, f.AI.targetRotation}),
                  (std::array<int, 2>{c.column, c.rotation}))
            << "kind " << c.kind;
        f.AI.ActionStep(f.Match, 0);
        EXPECT_EQ(f.Seat(0).PieceRot, (c.pieceRot + 1) & 3) << "kind " << c.kind;
    }
}

// The rotations scored: one of the square and the single block, two of the bar, S, Z and the
// skull piece 9, all four of the others. Resting, the first stage scores only the rotation the
// piece has (it cannot be turned by key) and the look-ahead all four.
TEST(DuvorEvaluation, RotationsScoredPerKind) {
    struct Case {
        int kind;
        bool resting, lookAhead;
        std::set<int> rotations;
    };
    const Case cases[] = {
        {6, false, false, {0}},          {8, false, true, {0}},     {0, false, false, {0, 1}},
        {4, false, true, {0, 1}},        {5, false, false, {0, 1}}, {9, false, false, {0, 1}},
        {1, false, false, {0, 1, 2, 3}}, {6, true, false, {2}},     {6, true, true, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        DuvorFixture f(3);
        PlacePiece(f.Match, 0, c.kind, 2, 3, 4);
        f.Seat(0).Gokyukei->Active = c.resting;
        f.AI.ResetReach(f.Match, 0, c.kind);
        f.Look();
        const ai::TCandidate parent{3, 0, 0, 0, 0};
        f.AI.EvaluatePlacements(f.Match, 0, c.kind, c.lookAhead ? &parent : nullptr);
        std::set<int> rotations;
        for (const ai::TCandidate& cand : f.AI.candidates) rotations.insert(cand.rotation);
        EXPECT_EQ(rotations, c.rotations) << "kind " << c.kind << (c.resting ? " resting" : "");
    }
}

// The look-ahead keeps to the reach of the piece falling now, as the first stage does. A pit at
// column 10 waits for the upright bar; with the reach cut to box columns up to 3 (as a path search
// leaves it when the piece is boxed in), the next bar is not scored there.
TEST(DuvorLookAhead, KeepsToTheReachOfThePieceFallingNow) {
    for (bool boxedIn : {false, true}) {
        DuvorFixture f(0);
        SetWell(f.Match, 0, {"#########.", "#########.", "#########.", "#########."});
        f.Look();
        if (boxedIn) f.AI.reachMax = {3, 3, 3, 3};
        const ai::TCandidate parent{3, 0, 0, 0, 0};
        f.AI.EvaluatePlacements(f.Match, 0, 0, &parent);
        ASSERT_FALSE(f.AI.candidates.empty());
        const ai::TCandidate best = *std::min_element(
            f.AI.candidates.begin(), f.AI.candidates.end(),
            [](const ai::TCandidate& a, const ai::TCandidate& b) { return a.cost < b.cost; });
        EXPECT_EQ(best.column == 8 && best.rotation == 1, !boxedIn);
        if (!boxedIn) continue;
        for (const ai::TCandidate& c : f.AI.candidates) EXPECT_LE(c.column, 3) << c.rotation;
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

// Every placement scored lies inside the well, the rightmost touching the right wall. Kind 16
// has an empty box column between its cells in every rotation, so its reach is its full span,
// not the count of its filled columns.
TEST(DuvorEvaluation, EveryPlacementLiesInsideTheWell) {
    for (int kind : {0, 2, 8, 12, 15, 16}) {
        DuvorFixture f(3);
        PlacePiece(f.Match, 0, kind, 0, 3, 4);
        f.AI.ResetReach(f.Match, 0, kind);
        f.Look();
        f.AI.EvaluatePlacements(f.Match, 0, kind, nullptr);
        std::array<int, 4> leftmost{99, 99, 99, 99}, rightmost{0, 0, 0, 0};
        for (const ai::TCandidate& c : f.AI.candidates) {
            for (const PieceCell& cell : PieceTable()[kind].cells.rotations[c.rotation]) {
                leftmost[c.rotation] = std::min(leftmost[c.rotation], c.column + cell.dx);
                rightmost[c.rotation] = std::max(rightmost[c.rotation], c.column + cell.dx);
            }
        }
        for (int r = 0; r < 4; ++r) {
            if (rightmost[r] == 0) continue;  // a rotation the planner does not score
            EXPECT_EQ(leftmost[r], 1) << "kind " << kind << " rotation " << r;
            EXPECT_EQ(rightmost[r], 10) << "kind " << kind << " rotation " << r;
        }
    }
}

// A four-row clear whose bottom row holds a lone skull costs the clearer a life. The two weak
// strengths take it all the same; from strength 2 the look-ahead charges the lost life and the
// opponent builds on instead, or, with an item in hand, buys row marks at once so that the
// skull row takes the other seat's life.
TEST(DuvorEvaluation, OnlyTheStrongerStrengthsShunTheirOwnSkullRows) {
    struct Case {
        int level, items;
        std::array<int, 2> target;  // column and rotation, when no item is bought
        std::vector<uint16_t> keys;
    };
    const Case cases[] = {
        {0, 0, {8, 1}, {}},  // the upright bar into column 10
        {1, 0, {8, 1}, {}}, {2, 0, {1, 0}, {}},
        {3, 0, {1, 0}, {}}, {2, 1, {}, {KeyOf(0, ActionMarkItem)}},
    };
    for (const Case& c : cases) {
        DuvorFixture f(c.level);
        SetWell(f.Match, 0, {"#########.", "#########.", "#########.", "K########."});
        PlacePiece(f.Match, 0, 0, 0, 3, 4);
        f.Seat(0).Items = c.items;
        f.AI.ResetReach(f.Match, 0, 0);
        for (int step = 0; step < 20 && !f.AI.planReady; ++step) f.AI.PlanningStep(f.Match, 0);
        ASSERT_EQ(f.AI.planReady, 1);
        EXPECT_EQ(f.AI.queuedKeys, c.keys) << c.level << " " << c.items;
        if (!c.keys.empty()) continue;
        EXPECT_EQ((std::array<int, 2>{f.AI.targetColumn, f.AI.targetRotation}), c.target)
            << c.level;
    }
}

// The bar's well is judged by the well's own width: in a well narrowed to eight columns, rows
// with seven blocks are as full as they get.
TEST(DuvorSituation, TheBarsWellIsJudgedByTheWellsWidth) {
    struct Case {
        int width;
        std::vector<std::string> rows;
        uint16_t flag;
    };
    const std::string wide = "#########.", narrow = "#######.";
    const Case cases[] = {
        {10, std::vector<std::string>(6, wide), ai::SituationWellReady},
        {8, std::vector<std::string>(6, narrow), ai::SituationWellReady},
        {10, std::vector<std::string>(4, wide), 0},  // the fifth row up is not full
    };
    for (const Case& c : cases) {
        DuvorFixture f(3);
        SetWell(f.Match, 0, c.rows);
        f.Seat(0).WellWidth = c.width;
        BuildNarrowWalls(f.Match, 0);
        RefreshRowData(f.Match, 0);
        f.Look();
        EXPECT_EQ(f.AI.situation & (ai::SituationWellReady | ai::SituationWellShallow), c.flag)
            << c.width << " " << c.rows.size();
    }
}

#include <gtest/gtest.h>

#include "match/clearing.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "tests/ai_fixture.h"

using namespace match;
using testai::DuvorFixture;
using testwell::KeyOf;
using testwell::PlacePiece;
using testwell::SetWell;

// The move that reaches the target column arms the drop for the next action step, both ways.
TEST(DuvorSteering, MovingOntoTheTargetArmsTheDrop) {
    struct Case {
        int target, key, armed;
    };
    const Case cases[] = {
        {4, ActionRight, 1}, {2, ActionLeft, 1}, {6, ActionRight, 0},  // still two columns to go
    };
    for (const Case& c : cases) {
        DuvorFixture f(3);
        f.AI.targetColumn = static_cast<int8_t>(c.target);
        f.AI.targetRotation = 0;
        f.AI.planReady = 1;
        f.AI.ActionStep(f.Match, 0);
        EXPECT_EQ(f.Seat(0).PendingKey, KeyOf(0, c.key)) << c.target;
        EXPECT_EQ(f.AI.dropOnArrival, c.armed) << c.target;
    }
}

TEST(DuvorSteering, ArrivedWithAReadyPlanItDropsAndPlansAnew) {
    DuvorFixture f(3);
    f.AI.targetColumn = 3;
    f.AI.targetRotation = 0;
    f.AI.planReady = 1;
    f.AI.ActionStep(f.Match, 0);
    EXPECT_EQ(f.Seat(0).PendingKey, KeyOf(0, ActionHardDrop));
    EXPECT_EQ(f.AI.planReady, 0);
}

// Resting, only sideways moves and soft drops get through: at the target it soft-drops and keeps
// its plan. With the wrong rotation it plans again, and turns the piece by hand all the same,
// since the penalty holds back the turn key only; where the turn is blocked it goes on to steer.
TEST(DuvorSteering, UnderTheRestPenaltyItSoftDropsAndTurnsByHandOnARotationMismatch) {
    struct Case {
        int targetRotation;
        bool blocked;  // a block where the turned piece would need column 4, row 5
        uint16_t key;
        int planReady, rotation;
    };
    const Case cases[] = {
        {0, false, KeyOf(0, ActionSoftDrop), 1, 0},
        {1, false, 0, 0, 1},
        {1, true, KeyOf(0, ActionSoftDrop), 0, 0},
    };
    for (const Case& c : cases) {
        DuvorFixture f(3);
        PlacePiece(f.Match, 0, 1, 0, 3, 4);  // the T, upright in columns 5 and 6
        if (c.blocked) f.Seat(0).Solid[4][5] = 1;
        f.Seat(0).Gokyukei->Active = true;
        f.AI.targetColumn = 3;
        f.AI.targetRotation = static_cast<uint8_t>(c.targetRotation);
        f.AI.planReady = 1;
        f.AI.ActionStep(f.Match, 0);
        EXPECT_EQ(f.Seat(0).PendingKey, c.key) << c.targetRotation << " " << c.blocked;
        EXPECT_EQ(f.AI.planReady, c.planReady) << c.targetRotation << " " << c.blocked;
        EXPECT_EQ(f.Seat(0).PieceRot, c.rotation) << c.targetRotation << " " << c.blocked;
    }
}

// A single block stops the upright T (kind 1, rotation 0, box on row 5) from stepping towards
// its target; turned flat (rotation 1) it passes the block. The search runs depth-first from
// where the piece is, trying a turn, then right, then left at every place, and keeps the first
// way found: to the right that is the shortest way, to the far left it turns at every column on
// the way, since from each new place a turn comes before a step.
TEST(DuvorSteering, BlockedApproachFollowsTheFirstWayRoundFoundDepthFirst) {
    enum : uint8_t { R = 0, L = 1, T = 2, D = 3 };  // path moves, in the order they are pressed
    struct Case {
        int blockColumn, pieceColumn, target;
        std::vector<uint8_t> moves;
        std::array<int32_t, 4> reachMin, reachMax;
    };
    const Case cases[] = {
        {7, 4, 6, {T, R, R, T, T, T, D}, {-1, 1, 2, 3}, {4, 6, 4, 4}},
        {6, 5, 1, {T, L, L, T, T, T, L, T, T, T, L, T, D}, {2, 3, 5, 1}, {5, 5, 8, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        DuvorFixture f(3);
        f.Seat(0).Well[c.blockColumn][7] = 1;
        f.Seat(0).Solid[c.blockColumn][7] = 1;
        RefreshRowData(f.Match, 0);
        PlacePiece(f.Match, 0, 1, 0, c.pieceColumn, 5);
        f.AI.ResetReach(f.Match, 0, 1);
        f.AI.targetColumn = static_cast<int8_t>(c.target);
        f.AI.targetRotation = 0;
        f.AI.planReady = 1;
        f.AI.ActionStep(f.Match, 0);
        const int toward = c.target > c.pieceColumn ? ActionRight : ActionLeft;
        EXPECT_EQ(f.Seat(0).PendingKey, KeyOf(0, toward));  // written before the move is tested
        ASSERT_EQ(f.AI.pathMode, 1);
        EXPECT_EQ(std::vector<uint8_t>(f.AI.path.rbegin(), f.AI.path.rend()), c.moves);
        // Only the steps sideways widen the reach, each for the rotation it was made in: the
        // target column, reached by turning, stays outside the reach of its own rotation.
        EXPECT_EQ(f.AI.reachMin, c.reachMin);
        EXPECT_EQ(f.AI.reachMax, c.reachMax);

        // Played through the seat's own keys, the piece arrives and the last key drops it.
        f.AI.enabled = 0;  // the steps are driven by hand here
        uint16_t key = 0;
        for (size_t step = 0; step < c.moves.size(); ++step) {
            f.Seat(0).PendingKey = 0;
            f.AI.ActionStep(f.Match, 0);
            key = f.Seat(0).PendingKey;
            if (step + 1 < c.moves.size()) UpdateSeats(f.Match);
        }
        EXPECT_EQ((std::array<int, 2>{f.Seat(0).PieceX, f.Seat(0).PieceRot}),
                  (std::array<int, 2>{c.target, 0}));
        EXPECT_EQ(key, KeyOf(0, ActionHardDrop));
        EXPECT_EQ(f.AI.pathMode, 0);
        EXPECT_EQ(f.AI.planReady, 0);
    }
}

// With no way round at all the piece is dropped where it stands.
TEST(DuvorSteering, NoWayRoundDropsAtOnce) {
    DuvorFixture f(3);
    for (int r = 1; r <= 23; ++r) f.Seat(0).Solid[7][r] = 1;
    RefreshRowData(f.Match, 0);
    PlacePiece(f.Match, 0, 6, 0, 4, 5);  // the square in columns 5 and 6
    f.AI.targetColumn = 7;
    f.AI.targetRotation = 0;
    f.AI.planReady = 1;
    f.AI.ActionStep(f.Match, 0);
    EXPECT_EQ(f.Seat(0).PendingKey, KeyOf(0, ActionHardDrop));
    EXPECT_EQ(f.AI.planReady, 0);
    EXPECT_EQ(f.AI.reachMax[0], 4);
}

// The move onto the target arms the drop for that piece only: when the piece locks on its own
// before the next action step, the next piece starts with nothing armed, even where it enters on
// the old target column.
TEST(DuvorSteering, ANewPieceStartsWithNoDropArmed) {
    DuvorFixture f(3);
    f.AI.enabled = 0;  // the steps are driven by hand here
    PlacePiece(f.Match, 0, 6, 0, 2, 4);
    f.AI.targetColumn = 3;  // where the next piece enters
    f.AI.targetRotation = 0;
    f.AI.ActionStep(f.Match, 0);
    ASSERT_EQ(f.AI.dropOnArrival, 1);
    UpdateSeats(f.Match);  // the piece steps onto the target column
    f.Seat(0).PieceY = 21;
    MovePiece(f.Match, 0, 0, 1);  // a fall step on the floor locks it; the next piece enters
    ASSERT_EQ(f.Seat(0).PieceX, 3);
    f.AI.ActionStep(f.Match, 0);  // the step every new piece waits
    f.AI.ActionStep(f.Match, 0);
    EXPECT_EQ(f.Seat(0).PendingKey, 0);
    EXPECT_EQ(f.AI.dropOnArrival, 0);
}

// While the opponent is dying or wiping the rules hold a skull or swap key back. The opponent
// keeps such a key queued and goes on steering meanwhile, rather than writing a key that would
// hold its hands for seconds; the mark key is never held back.
TEST(DuvorSteering, AnItemKeyTheRulesWouldHoldBackStaysQueuedWhileItSteers) {
    struct Case {
        uint8_t opponent;
        int item;
        uint16_t key;
        size_t queued;
    };
    const Case cases[] = {
        {Dying, ActionSkullItem, KeyOf(0, ActionRight), 1},
        {Wiping, ActionSwapItem, KeyOf(0, ActionRight), 1},
        {Playing, ActionSkullItem, KeyOf(0, ActionSkullItem), 0},
        {Dying, ActionMarkItem, KeyOf(0, ActionMarkItem), 0},
    };
    for (const Case& c : cases) {
        DuvorFixture f(3);
        f.Seat(1).State = c.opponent;
        f.Seat(0).Items = 1;
        f.AI.planReady = 1;
        f.AI.queuedKeys = {KeyOf(0, c.item)};
        f.AI.targetColumn = 5;
        f.AI.targetRotation = 0;
        f.AI.ActionStep(f.Match, 0);
        EXPECT_EQ(f.Seat(0).PendingKey, c.key) << int{c.opponent} << " " << c.item;
        EXPECT_EQ(f.AI.queuedKeys.size(), c.queued) << int{c.opponent} << " " << c.item;
    }
}

// A plan still standing when its piece locked on its own (under gravity, before the drop key
// came) is not thrown away: it steers the next piece to the same place, here the column where it
// enters, and drops it there.
TEST(DuvorSteering, APlanLeftFromTheLastPieceSteersTheNext) {
    DuvorFixture f(3);
    f.AI.enabled = 0;  // the steps are driven by hand here
    f.AI.planReady = 1;
    f.AI.targetColumn = 3;
    f.AI.targetRotation = 0;
    f.Seat(0).PieceY = 21;
    MovePiece(f.Match, 0, 0, 1);  // a fall step on the floor locks it; the next square enters
    ASSERT_EQ(f.Seat(0).PieceY, 4);
    EXPECT_EQ(f.AI.planReady, 1);
    f.AI.ActionStep(f.Match, 0);  // the step every new piece waits
    f.AI.ActionStep(f.Match, 0);
    EXPECT_EQ(f.Seat(0).PendingKey, KeyOf(0, ActionHardDrop));
    EXPECT_EQ(f.AI.planReady, 0);
}

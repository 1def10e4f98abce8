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
// its plan; with the wrong rotation it plans again instead of turning the piece.
TEST(DuvorSteering, UnderTheRestPenaltyItSoftDropsAndReplansOnARotationMismatch) {
    struct Case {
        int targetRotation;
        uint16_t key;
        int planReady;
    };
    const Case cases[] = {
        {0, KeyOf(0, ActionSoftDrop), 1},
        {1, 0, 0},
    };
    for (const Case& c : cases) {
        DuvorFixture f(3);
        f.Seat(0).Gokyukei->Active = true;
        f.AI.targetColumn = 3;
        f.AI.targetRotation = static_cast<uint8_t>(c.targetRotation);
        f.AI.planReady = 1;
        f.AI.ActionStep(f.Match, 0);
        EXPECT_EQ(f.Seat(0).PendingKey, c.key);
        EXPECT_EQ(f.AI.planReady, c.planReady);
        EXPECT_EQ(f.Seat(0).PieceRot, 0);
    }
}

// One block at column 7, row 7 stops the upright T (kind 1, rotation 0, box at column 4, row 5)
// from moving right: its lowest cell would hit it. Turned once, the piece is flat at the bottom
// and passes above the block, so the shortest way is turn, right, right, then three turns (turning
// goes one way only) to come back to rotation 0 at column 6, and the drop.
TEST(DuvorSteering, BlockedApproachFollowsTheShortestPathAroundTheObstacle) {
    DuvorFixture f(3);
    f.Seat(0).Well[7][7] = 1;
    f.Seat(0).Solid[7][7] = 1;
    RefreshRowData(f.Match, 0);
    PlacePiece(f.Match, 0, 1, 0, 4, 5);
    f.AI.ResetReach(f.Match, 0, 1);
    f.AI.targetColumn = 6;
    f.AI.targetRotation = 0;
    f.AI.planReady = 1;
    f.AI.ActionStep(f.Match, 0);
    EXPECT_EQ(f.Seat(0).PendingKey, KeyOf(0, ActionRight));  // written before the move is tested
    ASSERT_EQ(f.AI.pathMode, 1);
    EXPECT_EQ(f.AI.path, (std::vector<uint8_t>{3, 2, 2, 2, 0, 0, 2}));
    EXPECT_GE(f.AI.reachMax[1], 6);  // the flat pose was found to reach the target column

    // Played through the seat's own keys, the piece arrives and the last key drops it.
    f.AI.enabled = 0;  // the steps are driven by hand here
    std::vector<uint16_t> keys;
    for (int step = 0; step < 7; ++step) {
        f.Seat(0).PendingKey = 0;
        f.AI.ActionStep(f.Match, 0);
        keys.push_back(f.Seat(0).PendingKey);
        if (step < 6) UpdateSeats(f.Match);
    }
    EXPECT_EQ((std::array<int, 2>{f.Seat(0).PieceX, f.Seat(0).PieceRot}),
              (std::array<int, 2>{6, 0}));
    EXPECT_EQ(keys.back(), KeyOf(0, ActionHardDrop));
    EXPECT_EQ(f.AI.pathMode, 0);
    EXPECT_EQ(f.AI.planReady, 0);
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

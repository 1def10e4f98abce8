// The bugs option ("バグあり") keeps four oddities of the game on purpose; without it none of them
// happens. Each case runs with the option off and on.
#include <gtest/gtest.h>

#include "match/flow.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "tests/well_fixture.h"

using namespace match;
using testwell::MatchFixture;
using testwell::PlacePiece;
using testwell::SetWell;

namespace {

struct WithBugs : MatchFixture {
    explicit WithBugs(bool bugs, uint32_t seed = 1) : MatchFixture(seed) {
        if (bugs) Match.OptionFlags |= OptionBugs;
    }
};

// Drops the placed piece one row; it is resting, so it locks and its rows clear.
void LockResting(MatchFixture& f, int seat) {
    EXPECT_FALSE(MovePiece(f.Match, seat, 0, 1));
}

}  // namespace

TEST(BugsOption, TwoKillsOnADyingOpponentInOneClearHangTheGame) {
    for (const bool bugs : {false, true}) {
        WithBugs f(bugs);
        f.Seat(1).State = Dying;
        SetWell(f.Match, 0, {"K###.#####", "K###.#####", "####.#####", "####.#####"});
        f.Seat(0).RowMarks[20] = f.Seat(0).RowMarks[21] = 1;
        PlacePiece(f.Match, 0, 0, 1, 3, 20);  // upright bar in column 5, rows 20-23
        LockResting(f, 0);
        EXPECT_EQ(f.Seat(0).Kills, 2);
        EXPECT_EQ(f.Match.FreezeCountdown, bugs ? 2 : -1) << bugs;
    }
}

TEST(BugsOption, ADyingOpponentStopsTheClearersExtraLife) {
    for (const bool bugs : {false, true}) {
        WithBugs f(bugs);
        f.Seat(1).State = Dying;
        SetWell(f.Match, 0, {"#####.####", "#####.####", "#####.####", "#####.####"});
        PlacePiece(f.Match, 0, 7, 3, 4, 20);  // the bomb bar's four-row clear earns a life
        LockResting(f, 0);
        EXPECT_EQ(f.Seat(0).Lives, bugs ? 3 : 4) << bugs;
    }
}

TEST(BugsOption, ATwoRowClearAgainstASingleBlockAtTheEdgeHangsHalfTheTime) {
    for (const bool bugs : {false, true}) {
        int freezes = 0;
        for (uint32_t seed = 1; seed <= 16; ++seed) {
            WithBugs f(bugs, seed);
            PlacePiece(f.Match, 1, 8, 0, 1, 4);
            ApplyClearEffect(f.Match, 1, 2);
            freezes += f.Events.Freezes;
        }
        if (bugs) {
            EXPECT_GT(freezes, 0);
            EXPECT_LT(freezes, 16);
        } else {
            EXPECT_EQ(freezes, 0);
        }
    }
}

TEST(BugsOption, ARoundCompletedAgainstAnOpponentWithoutLivesEndsTheMatch) {
    for (const bool bugs : {false, true}) {
        WithBugs f(bugs);
        f.Seat(1).Lives = 0;
        CompleteRound(f.Match, 0, 0);
        EXPECT_EQ(f.Match.GameSetRequest[1], bugs ? 1 : 0) << bugs;
    }
}

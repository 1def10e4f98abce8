// Whole matches between computer seats, played in-process: the stronger opponent wins, every match
// ends, the same seed plays the same match, and the steering looks like a player's.
#include <gtest/gtest.h>

#include "ai/duvor.h"
#include "match/flow.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "match/summary.h"
#include "tests/ai_fixture.h"
#include "tests/well_fixture.h"

using namespace match;

namespace {

// Watches what the opponent does to each piece: sideways keys that reverse direction, and turns.
class WatchedDuvor : public ai::TDuvor {
public:
    int pieces = 0, reversals = 0, overturned = 0, maxStageJump = 0;

    void Tick(Match& m, int seat) override {
        TPlayer& p = m.Seats[seat];
        const int rot = p.PieceRot, stage = Planner(seat)->stage;
        const uint16_t before = p.PendingKey;
        ai::TDuvor::Tick(m, seat);
        maxStageJump = std::max(maxStageJump, Planner(seat)->stage - stage);
        Piece& w = watch_[seat];
        if (p.PieceRot != rot) ++w.turns;
        if (p.PendingKey == before || p.PendingKey == 0) return;
        int dir = p.PendingKey == m.KeyBindings[ActionRight][seat]  ? 1
                  : p.PendingKey == m.KeyBindings[ActionLeft][seat] ? -1
                                                                    : 0;
        if (dir != 0 && w.dir != 0 && dir != w.dir) ++w.reversals;
        if (dir != 0) w.dir = dir;
    }
    void NewPiece(Match& m, int seat) override {
        Piece& w = watch_[seat];
        ++pieces;
        reversals += w.reversals;
        overturned += w.turns > 3;
        w = {};
        ai::TDuvor::NewPiece(m, seat);
    }

private:
    struct Piece {
        int dir = 0, reversals = 0, turns = 0;
    };
    std::array<Piece, 2> watch_{};
};

struct Outcome {
    bool gameSet;
    int winner;
    std::string json;
};

Outcome PlayMatch(uint32_t seed, int level0, int level1, WatchedDuvor& duvor) {
    platform::RandomGenerator random;
    random.RandSeed = seed;
    Match m(random);
    testai::SeatComputers(m, duvor, level0, level1);
    StartMatch(m);
    for (int tick = 0; tick < 200000 && m.Seats[0].State != GameOver; ++tick) {
        UpdateSeats(m);
        for (int s = 0; s < 2; ++s) m.DrawInfo.DiscardPieceList(s);
    }
    return {m.WinnerSeat >= 0, m.WinnerSeat, SeatSummaryJson(m, 0) + SeatSummaryJson(m, 1)};
}

}  // namespace

TEST(DuvorTournament, StrongestBeatsWeakestAndEveryMatchEnds) {
    int wins = 0, losses = 0;
    WatchedDuvor duvor;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const Outcome o = PlayMatch(seed, 3, 0, duvor);
        EXPECT_TRUE(o.gameSet) << seed;
        wins += o.winner == 0;
        losses += o.winner == 1;
    }
    EXPECT_GE(wins, 3 * losses + 5) << wins << " wins, " << losses << " losses";
    // It steers like a player: straight to the target, turning no more than it must. A way round
    // an obstacle or a penalty that shifts the piece may reverse it now and then, and the way round
    // is searched depth-first, turning at every place it passes, so now and then a piece turns more
    // than three times.
    EXPECT_LT(duvor.reversals * 50, duvor.pieces) << duvor.reversals << " of " << duvor.pieces;
    EXPECT_LT(duvor.overturned * 50, duvor.pieces) << duvor.overturned << " of " << duvor.pieces;
    EXPECT_LE(duvor.maxStageJump, 1);  // one planning stage a tick
}

TEST(DuvorTournament, SameSeedPlaysTheSameMatch) {
    WatchedDuvor a, b;
    const Outcome first = PlayMatch(7, 2, 1, a), second = PlayMatch(7, 2, 1, b);
    EXPECT_TRUE(first.gameSet);
    EXPECT_EQ(first.json, second.json);
}

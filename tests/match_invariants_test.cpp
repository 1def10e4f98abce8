// Seeded matches between computer seats, checked after every tick against what the grids say:
// the row and column data, the falling piece, the frame, who is alive, and every change of lives.
// ./check plays a couple of dozen; TESSAROK_INVARIANT_MATCHES=N plays N, and
// TESSAROK_INVARIANT_FIRST_SEED=S starts at seed S instead of 1 (see the README's Measuring).
#include <gtest/gtest.h>

#include <cstdlib>

#include "ai/duvor.h"
#include "match/flow.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "match/pieces.h"
#include "tests/ai_fixture.h"
#include "tests/seat_invariants.h"
#include "tests/well_fixture.h"

using namespace match;

namespace {

constexpr int DefaultMatches = 24;
constexpr int MaxTicks = 200000;

int EnvironmentNumber(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : otherwise;
}

// What a tick may change about a seat's lives, and the seat state around it.
struct LifeCounts {
    int32_t lives, kills, gained, selfKills, deaths;
    uint8_t state;
    long double deathTimer;
};

LifeCounts CountsOf(const Match& m, int seat) {
    const TPlayer& p = m.Seats[seat];
    return {p.Lives,
            p.Kills,
            p.LivesGained,
            p.SelfKills + p.SelfKillsThisLife,
            m.LastScores[seat].Deaths,
            p.State,
            p.DeathTimer};
}

// Plays both seats as the computer and watches the rules through their seams: the locks that
// leave RowFill short, and the lives each seat's clears gained.
class WatchedMatch : public ai::TDuvor, public SeatReport, public MatchEvents {
public:
    seatcheck::UncountedLocks locks;
    std::array<int, 2> oneUps{};  // lives gained by each seat's clears

    void Tick(Match& m, int seat) override {
        current_ = seat;  // both seats are computer-played: each seat's pass starts here
        ai::TDuvor::Tick(m, seat);
    }
    void PieceLocked(const Match& m, int seat) override { locks.PieceLocked(m, seat); }
    void PieceSpawned(const Match& m, int seat) override { locks.PieceSpawned(m, seat); }
    void PlaySound(std::string_view name) override {
        if (name == "oneup") ++oneUps[current_];
        locks.SoundPlayed(name);
    }

private:
    int current_ = 0;
};

class InvariantCheck {
public:
    InvariantCheck(Match& m, WatchedMatch& watch) : m_(m), watch_(watch), seats_(m, watch.locks) {}

    // Every problem found after the tick, one line each.
    std::string AfterTick(const std::array<LifeCounts, 2>& before) {
        problems_.clear();
        for (int s = 0; s <= m_.LastSeat; ++s) {
            problems_ += seats_.Problems(s, before[s].state);
            CheckLives(s, before);
        }
        return problems_;
    }

private:
    Match& m_;
    WatchedMatch& watch_;
    seatcheck::SeatCheck seats_;
    std::string problems_;

    template <typename... Parts>
    void Report(int seat, const Parts&... parts) {
        problems_ += seatcheck::ProblemLine(seat, parts...);
    }

    // Lives change only by kills, self-kills, gained lives, the end of a death, and the settling
    // of lives below zero to one more than the opponent has.
    void CheckLives(int s, const std::array<LifeCounts, 2>& before) {
        const int o = OpponentOf(s);
        const LifeCounts &b = before[s], a = CountsOf(m_, s);
        const LifeCounts &bo = before[o], ao = CountsOf(m_, o);
        const int killed = ao.kills - bo.kills, selfKilled = a.selfKills - b.selfKills;
        const int gains = watch_.oneUps[s], settles = a.gained - b.gained - gains;
        const bool deathEnded = b.state == Dying && b.deathTimer != 10000 && a.deathTimer == 10000;
        const int deaths = a.deaths - b.deaths;
        if (deaths > 1 || (deaths == 1 && a.state != Dying && a.state != GameOver))
            Report(s, "died ", deaths, " times, now in state ", int{a.state});
        if (b.state == Dying && a.state != Dying && a.state != GameOver && !deathEnded)
            Report(s, "left the dying state before its end");
        if (settles < 0) Report(s, "LivesGained moved without a gained life");
        if (settles == 0 && a.lives != b.lives - killed - selfKilled + gains - deathEnded)
            Report(s, "lives ", b.lives, " -> ", a.lives, " with ", killed, " kills, ", selfKilled,
                   " self-kills, ", gains, " gains, ", deathEnded, " death ended");
        // Settled lives are the opponent's plus one, unless more happened to either seat's lives
        // in the same tick: the opponent settling after this seat (both below zero) counts too,
        // and so does a clear begun after the settling, whose self-kills the counts cannot show
        // (settling forgets the self-kills of the life).
        const int opponentSettles = ao.gained - bo.gained - watch_.oneUps[o];
        const bool cleared = a.state == Vanishing && b.state != Vanishing;
        const bool alone = killed == 0 && selfKilled <= 0 && gains == 0 && !deathEnded &&
                           !cleared && a.kills == b.kills && watch_.oneUps[o] == 0 &&
                           opponentSettles == 0;
        if (settles > 0 && alone && a.lives != ao.lives + 1)
            Report(s, "settled to ", a.lives, " against ", ao.lives);
    }
};

// One match to game set; returns the first tick's problems, or empty.
std::string PlayWatched(uint32_t seed, int level0, int level1, int lives) {
    platform::RandomGenerator random;
    random.RandSeed = seed;
    Match m(random);
    WatchedMatch watch;
    m.InitialLives = lives;
    m.Report = &watch;
    m.Events = &watch;
    testai::SeatComputers(m, watch, level0, level1);
    StartMatch(m);
    InvariantCheck check(m, watch);
    for (int tick = 1; tick <= MaxTicks; ++tick) {
        const std::array<LifeCounts, 2> before{CountsOf(m, 0), CountsOf(m, 1)};
        watch.oneUps = {};
        UpdateSeats(m);
        for (int s = 0; s < 2; ++s) m.DrawInfo.DiscardPieceList(s);
        const std::string problems = check.AfterTick(before);
        if (!problems.empty()) return "tick " + std::to_string(tick) + ":\n" + problems;
        if (m.Seats[0].State == GameOver) return "";
    }
    return "no game set";
}

}  // namespace

// Seed S plays as the loop below would play it.
std::string PlayWatchedSeed(int seed) {
    // Sixteen seeds in a row meet every pairing of strengths, so that weak seats die and strong
    // ones clear and attack.
    const int level0 = (seed - 1) % 4, level1 = (seed - 1) / 4 % 4, lives = 2 + (seed - 1) % 3;
    const std::string problems = PlayWatched(static_cast<uint32_t>(seed), level0, level1, lives);
    if (problems.empty()) return "";
    return "seed " + std::to_string(seed) + ", duvor" + std::to_string(level0) + " vs duvor" +
           std::to_string(level1) + ", " + std::to_string(lives) + " lives: " + problems;
}

TEST(MatchInvariants, HoldAfterEveryTickOfSeededComputerMatches) {
    const int first = EnvironmentNumber("TESSAROK_INVARIANT_FIRST_SEED", 1);
    const int matches = EnvironmentNumber("TESSAROK_INVARIANT_MATCHES", DefaultMatches);
    for (int seed = first; seed < first + matches; ++seed) EXPECT_EQ(PlayWatchedSeed(seed), "");
}

#pragma once
// A seeded two-seat match with seat 0 played by the computer opponent, and a helper that brings
// its planner's working copy up to date without a planning pass.
#include "ai/duvor.h"
#include "ai/tai.h"
#include "tests/well_fixture.h"

namespace testai {

struct DuvorFixture : testwell::MatchFixture {
    ai::TDuvor Duvor;
    ai::TAI& AI;

    explicit DuvorFixture(int level, uint32_t seed = 1)
        : testwell::MatchFixture(seed), AI(Duvor.Seat(Match, 0, level)) {
        Match.Computer = &Duvor;
        AI.period = AI.countdown = 10;
        AI.enabled = 1;
        AI.ResetReach(Match, 0, Seat(0).PieceKind);
    }

    // The working copy, steps and situation as the next planning pass would see them.
    void Look() {
        AI.RefreshWork(Match, 0);
        AI.ComputeSteps();
        AI.ComputeSituation(Match, 0);
    }
};

// A computer-against-computer match as a headless run sets it up, ready for StartMatch: the
// headless run's options, test keys, and both seats played by `duvor` at the given strengths.
inline void SeatComputers(match::Match& m, ai::TDuvor& duvor, int level0, int level1) {
    m.OptionFlags = 0xB6 & ~match::OptionReplay;
    m.Computer = &duvor;
    for (int a = 0; a < 8; ++a)
        for (int s = 0; s < 2; ++s) m.KeyBindings[a][s] = testwell::KeyOf(s, a);
    for (int s = 0; s < 2; ++s) {
        match::CreateSeatPenalties(m, s);
        duvor.Seat(m, s, s == 0 ? level0 : level1);
        m.Seats[s].Name = ai::ComputerName;
    }
}

}  // namespace testai

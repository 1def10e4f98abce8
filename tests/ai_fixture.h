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

}  // namespace testai

// The computer opponent's cost: ticks per second of a match between two strongest computer seats
// restarted at game set, the slowest single tick of such matches, and the two kinds of planning
// stage on their own.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <vector>

#include "ai/duvor.h"
#include "ai/tai.h"
#include "match/clearing.h"
#include "match/flow.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "platform/random.h"

namespace {

struct DuvorMatch {
    platform::RandomGenerator random;
    match::Match m{random};
    ai::TDuvor duvor;

    explicit DuvorMatch(uint32_t seed) {
        random.RandSeed = seed;
        m.OptionFlags = 0xB6 & ~match::OptionReplay;
        m.Computer = &duvor;
        for (int a = 0; a < 8; ++a)
            for (int s = 0; s < 2; ++s) m.KeyBindings[a][s] = static_cast<uint16_t>(65 + 8 * s + a);
        for (int s = 0; s < 2; ++s) {
            match::CreateSeatPenalties(m, s);
            duvor.Seat(m, s, 3);
        }
        match::StartMatch(m);
    }

    // One tick; a decided match starts again. Returns whether a match ended.
    bool Tick() {
        match::UpdateSeats(m);
        // Nobody serves the redraw requests here.
        for (int s = 0; s < 2; ++s) m.DrawInfo.DiscardPieceList(s);
        if (m.Seats[0].State != match::GameOver) return false;
        match::StartMatch(m);
        return true;
    }
};

void BM_DuvorMatchTicks(benchmark::State& state) {
    DuvorMatch dm(12345);
    int64_t matches = 0;
    for (auto _ : state) matches += dm.Tick();
    state.counters["ticks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_DuvorMatchTicks);

// Processor time of this thread in microseconds: the machine is shared, and a tick during which
// the thread was not running must not count as slow.
double ThreadMicros() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) / 1e3;
}

// Every tick of 300,000 (a few dozen matches) timed on its own. The machine is shared, so one
// reading can catch a moment when the processor was busy elsewhere; the same seeded ticks are
// played three times and each tick keeps its fastest reading. The counter is the slowest tick
// left, in microseconds.
void BM_DuvorSlowestTick(benchmark::State& state) {
    constexpr int Ticks = 300000, Runs = 3;
    std::vector<double> best(Ticks, 1e30);
    for (auto _ : state) {
        for (int run = 0; run < Runs; ++run) {
            DuvorMatch dm(777);
            for (int i = 0; i < Ticks; ++i) {
                const double start = ThreadMicros();
                dm.Tick();
                best[i] = std::min(best[i], ThreadMicros() - start);
            }
        }
    }
    state.counters["slowest_tick_us"] = *std::max_element(best.begin(), best.end());
}
BENCHMARK(BM_DuvorSlowestTick)->Iterations(1)->Unit(benchmark::kMillisecond);

// A crowded, ragged well, so the first stage keeps twelve finalists and every placement is
// scored with all the terms that a high stack brings in.
void PrepareCrowdedSeat(DuvorMatch& dm) {
    match::TPlayer& p = dm.m.Seats[0];
    const char* rows[] = {"##.#######", "#.########", "###.######", "####.#####", "#####.####",
                          "######.###", "#######.##", "########.#", "##.##.##.#", "#.#.#.#.#."};
    for (int i = 0; i < 10; ++i)
        for (int c = 1; c <= 10; ++c) {
            const int r = 14 + i;
            const bool solid = rows[i][c - 1] == '#';
            p.Well[c][r] = solid ? 1 : match::CellEmpty;
            p.Solid[c][r] = solid;
        }
    for (int r = 9; r < 14; ++r) p.Well[1][r] = 1, p.Solid[1][r] = 1;  // a tower: danger
    match::RefreshRowData(dm.m, 0);
    match::LoadKind(dm.m, 0, 1);
    p.PieceKind = 1;
    p.PieceRot = 0;
    p.NextKind = 2;
    p.PieceX = 3;
    p.PieceY = 4;
    p.State = match::Playing;
}

void BM_FirstStage(benchmark::State& state) {
    DuvorMatch dm(1);
    PrepareCrowdedSeat(dm);
    ai::TAI& ai = *dm.duvor.Planner(0);
    for (auto _ : state) {
        ai.ResetPlan();
        ai.ResetReach(dm.m, 0, 1);
        ai.PlanningStep(dm.m, 0);
        benchmark::DoNotOptimize(ai.finalists.size());
    }
    state.counters["finalists"] = static_cast<double>(ai.finalists.size());
}
BENCHMARK(BM_FirstStage);

void BM_LookAheadStage(benchmark::State& state) {
    DuvorMatch dm(1);
    PrepareCrowdedSeat(dm);
    ai::TAI& ai = *dm.duvor.Planner(0);
    ai.ResetPlan();
    ai.ResetReach(dm.m, 0, 1);
    ai.PlanningStep(dm.m, 0);
    const std::vector<ai::TCandidate> finalists = ai.finalists;
    for (auto _ : state) {
        ai.finalists = finalists;
        ai.stage = 1;
        ai.PlanningStep(dm.m, 0);
        benchmark::DoNotOptimize(ai.finalists[0].cost);
    }
}
BENCHMARK(BM_LookAheadStage);

}  // namespace

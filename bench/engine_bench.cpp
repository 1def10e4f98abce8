// Engine ticks per second of a match between two seats that never press a key, restarted at game
// set, with nothing drawn: the rules alone.
#include <benchmark/benchmark.h>

#include "match/flow.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "platform/random.h"

namespace {

void BM_IdleMatchTicks(benchmark::State& state) {
    platform::RandomGenerator random;
    random.RandSeed = 12345;
    match::Match m(random);
    m.OptionFlags = match::OptionSound;  // no replay recording, no bugs option
    for (int s = 0; s < 2; ++s) match::CreateSeatPenalties(m, s);
    match::StartMatch(m);
    int64_t matches = 0;
    for (auto _ : state) {
        match::UpdateSeats(m);
        if (m.Seats[0].State == match::GameOver) {
            match::StartMatch(m);
            ++matches;
        }
        // Nobody serves the redraw requests here; keep the queued piece cells from piling up.
        if (m.DrawInfo.pieceCells[0].size() > 4096) m.DrawInfo.DiscardPieceList(0);
        if (m.DrawInfo.pieceCells[1].size() > 4096) m.DrawInfo.DiscardPieceList(1);
    }
    benchmark::DoNotOptimize(m.Seats[0].Score);
    state.counters["ticks/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["matches"] = static_cast<double>(matches);
}
BENCHMARK(BM_IdleMatchTicks);

}  // namespace

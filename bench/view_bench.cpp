// The cost of drawing the match on headless surfaces: a typical frame (a piece moved in each
// seat, both scores rewritten) and a full redraw of the screen.
#include <benchmark/benchmark.h>

#include "tests/view_fixture.h"
#include "view/draw_match.h"

namespace {

constexpr uint8_t MatchScene = 5;

// The view tests' started match with backgrounds on; its "Blocks" is a flat sheet in memory.
struct BenchMatch : viewtest::ViewFixture {
    BenchMatch() : ViewFixture(match::OptionBackground | match::OptionSound) {
        match.DrawInfo.fullRedraw = 1;
        view::DrawMatchScene(screen, match, MatchScene);
    }
};

void BM_TypicalMatchFrame(benchmark::State& state) {
    BenchMatch b;
    int step = 0;
    for (auto _ : state) {
        for (int s = 0; s < 2; ++s) {
            match::TPlayer& p = b.match.Seats[s];
            b.match.DrawInfo.QueuePieceErase(s, p);
            p.PieceX = 3 + (step & 1);
            b.match.DrawInfo.QueuePiece(s, p);
            p.Score += 10;
        }
        ++step;
        view::DrawMatchScene(b.screen, b.match, MatchScene);
    }
}
BENCHMARK(BM_TypicalMatchFrame)->Unit(benchmark::kMicrosecond);

void BM_FullRedraw(benchmark::State& state) {
    BenchMatch b;
    for (auto _ : state) {
        b.match.DrawInfo.fullRedraw = 1;
        view::DrawMatchScene(b.screen, b.match, MatchScene);
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

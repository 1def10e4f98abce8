// The cost of drawing the match on headless surfaces: a typical frame (a piece moved in each
// seat, both scores rewritten) and a full redraw of the screen.
#include <benchmark/benchmark.h>

#include "match/flow.h"
#include "match/penalties.h"
#include "platform/headless.h"
#include "platform/images.h"
#include "platform/random.h"
#include "platform/text.h"
#include "view/draw_match.h"
#include "view/screen.h"

namespace {

constexpr uint8_t MatchScene = 5;

// A started match with backgrounds on; "Blocks" is a flat sheet so no file is needed.
struct BenchMatch {
    platform::HeadlessDisplay display;
    platform::ImageList images;
    platform::TextRenderer text;
    view::Screen screen{display, images, text, "/nonexistent/"};
    platform::RandomGenerator random;
    match::Match m{random};

    BenchMatch() {
        display.Initialize();
        platform::ImageItem blocks{"Blocks", platform::Surface(160, 80), 16, 16};
        blocks.Picture.TransparentColor = platform::ColorMatch(0xFF0000);
        blocks.Picture.Fill(0x4208);
        images.Add(std::move(blocks));
        screen.screenBackground.Fill(0x1111);
        screen.wellBackground.Fill(0x2222);
        random.RandSeed = 99;
        m.OptionFlags = match::OptionBackground | match::OptionSound;
        m.Seats[0].Name = "Alice";
        m.Seats[1].Name = "Bob";
        for (int s = 0; s < 2; ++s) match::CreateSeatPenalties(m, s);
        match::StartMatch(m);
        m.DrawInfo.fullRedraw = 1;
        view::DrawMatchScene(screen, m, MatchScene);
    }
};

void BM_TypicalMatchFrame(benchmark::State& state) {
    BenchMatch b;
    int step = 0;
    for (auto _ : state) {
        for (int s = 0; s < 2; ++s) {
            match::TPlayer& p = b.m.Seats[s];
            b.m.DrawInfo.QueuePieceErase(s, p);
            p.PieceX = 3 + (step & 1);
            b.m.DrawInfo.QueuePiece(s, p);
            p.Score += 10;
        }
        ++step;
        view::DrawMatchScene(b.screen, b.m, MatchScene);
    }
}
BENCHMARK(BM_TypicalMatchFrame)->Unit(benchmark::kMicrosecond);

void BM_FullRedraw(benchmark::State& state) {
    BenchMatch b;
    for (auto _ : state) {
        b.m.DrawInfo.fullRedraw = 1;
        view::DrawMatchScene(b.screen, b.m, MatchScene);
    }
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

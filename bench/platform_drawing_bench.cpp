#include <benchmark/benchmark.h>

#include "platform/surface.h"
#include "platform/text.h"

// The match rewrites both scores every frame; with the string cache this must stay a blit.
static void BM_TextOutCachedScore(benchmark::State& state) {
    platform::TextRenderer text;
    platform::Surface back(640, 480);
    const platform::Font font;
    for (auto _ : state) {
        text.TextOut(back, 40, 400, "12345", font);
        text.TextOut(back, 360, 400, "67890", font);
    }
}
BENCHMARK(BM_TextOutCachedScore);

// A full-screen background copy, as a scene repaint does.
static void BM_DrawWholeScreen(benchmark::State& state) {
    platform::Surface back(640, 480), background(640, 480);
    for (auto _ : state) back.Draw(0, 0, background, false);
}
BENCHMARK(BM_DrawWholeScreen);

// The transparent blocks of a well: 230 cells of 16×16.
static void BM_DrawTransparentCells(benchmark::State& state) {
    platform::Surface back(640, 480), blocks(16 * 16, 16);
    blocks.TransparentColor = platform::ColorMatch(0xFF0000);
    for (auto _ : state)
        for (int cell = 0; cell < 230; ++cell)
            back.Draw(cell % 10 * 16, cell / 10 * 16, platform::Rect{0, 0, 16, 16}, blocks, true);
}
BENCHMARK(BM_DrawTransparentCells);

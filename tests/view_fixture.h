#pragma once
// A match on headless surfaces: a started match, a "Blocks" sheet whose every pattern is one flat
// colour (so a probe tells which pattern was drawn), and backgrounds of known colours.
#include <string>

#include "match/flow.h"
#include "match/match.h"
#include "match/penalties.h"
#include "platform/headless.h"
#include "platform/images.h"
#include "platform/random.h"
#include "platform/text.h"
#include "view/screen.h"

namespace viewtest {

// Pattern n of the test sheet is this pixel; none of them is black, yellow, white or red.
inline uint16_t PatternPixel(int n) { return static_cast<uint16_t>(0x2000 + 0x41 * n); }
inline const uint16_t ScreenBackgroundPixel = 0x1111;
inline const uint16_t WellBackgroundPixel = 0x2222 - 1;
inline const uint16_t BlackPixel = platform::ColorMatch(0x000000);
inline const uint16_t WhitePixel = platform::ColorMatch(0xFFFFFF);
inline const uint16_t RedPixel = platform::ColorMatch(0x0000FF);

inline platform::ImageItem FlatBlocks() {
    platform::ImageItem blocks{"Blocks", platform::Surface(160, 80), 16, 16};
    blocks.Picture.TransparentColor = platform::ColorMatch(0xFF0000);
    for (int n = 0; n < 50; ++n) {
        const int x = (n % 10) * 16, y = (n / 10) * 16;
        blocks.Picture.FillRect({x, y, x + 16, y + 16}, PatternPixel(n));
    }
    return blocks;
}

struct ViewFixture {
    platform::HeadlessDisplay display;
    platform::ImageList images;
    platform::TextRenderer text;
    view::Screen screen{display, images, text, "/nonexistent/"};
    platform::RandomGenerator random;
    match::Match match{random};

    explicit ViewFixture(uint8_t optionFlags = match::OptionBackground) {
        display.Initialize();
        images.Add(FlatBlocks());
        random.RandSeed = 7;
        match.OptionFlags = optionFlags;
        match.Seats[0].Name = "Alice";
        match.Seats[1].Name = "Bob";
        for (int s = 0; s < 2; ++s) match::CreateSeatPenalties(match, s);
        match::StartMatch(match);
        SetBackgrounds(ScreenBackgroundPixel, WellBackgroundPixel);
    }

    void SetBackgrounds(uint16_t screenPixel, uint16_t wellPixel) {
        screen.screenBackground.Fill(screenPixel);
        screen.wellBackground.Fill(wellPixel);
    }

    match::TPlayer& Seat(int s) { return match.Seats[s]; }
    uint16_t At(int x, int y) { return display.Back().Pixel(x, y); }
    // The centre of a well cell of a seat.
    uint16_t Cell(int seat, int column, int row) {
        const match::TPlayer& p = match.Seats[seat];
        return At(p.WellX + 16 * column + 8, p.WellY + 16 * row + 8);
    }
    // The rightmost column in [left, right) with a pixel unlike `background` in rows [top, bottom).
    int InkRight(int left, int right, int top, int bottom, uint16_t background) {
        for (int x = right - 1; x >= left; --x)
            for (int y = top; y < bottom; ++y)
                if (At(x, y) != background) return x;
        return -1;
    }
};

}  // namespace viewtest

/*
 * Checks FitPicture and ScaleRows. FitPicture picks the largest whole scale at which a picture
 * fits a window, never below one, and centres the picture. ScaleRows writes the chosen picture
 * rows into a 32-bit frame as scale×scale blocks. Each pixel is mapped through a 65536-entry
 * palette indexed by its 16-bit value.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "platform/integer_scaler.h"

using platform::FitPicture;

TEST(IntegerScaler, FitsTheLargestWholeScaleCentred) {
    struct Case {
        int w, h, scale, left, top;
    };
    const Case cases[] = {
        {640, 480, 1, 0, 0},
        {1920, 1080, 2, 320, 60},  // 1280×960 letterboxed
        {1280, 1024, 2, 0, 32},
        {2560, 1440, 3, 320, 0},
        {800, 600, 1, 80, 60},
        {320, 240, 1, 0, 0},  // smaller than the picture: never below one
    };
    for (const Case& c : cases) {
        // For 1920×1080, 1920/640 gives 3 but 1080/480 gives 2, so the scale is 2 and the picture
        // is 1280×960. Then left is (1920 - 1280) / 2 = 320 and top is (1080 - 960) / 2 = 60.
        const auto layout = FitPicture(c.w, c.h, 640, 480);
        EXPECT_EQ(layout.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(layout.left, c.left) << c.w << "x" << c.h;
        EXPECT_EQ(layout.top, c.top) << c.w << "x" << c.h;
    }
}

TEST(IntegerScaler, EveryPixelBecomesAScaleByScaleBlockThroughThePalette) {
    platform::Surface picture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, static_cast<uint16_t>(y * 3 + x));
    platform::Palette565 palette(65536);
    std::iota(palette.begin(), palette.end(), 1000u);
    const platform::FrameLayout layout{2, 1, 1};
    const int pitch = 8;
    std::vector<uint32_t> frame(pitch * 6, 7);
    // The layout is scale 2 at left 1, top 1. Picture row 1 lands on frame rows 1 + 1×2 = 3 and 4,
    // across columns 1 to 6. Its pixel values 3, 4 and 5 come out through the palette as 1003,
    // 1004 and 1005.
    platform::ScaleRows(picture, 1, 2, frame.data(), pitch, layout, palette);  // the second row only
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < pitch; ++x) {
            const bool inside = y >= 3 && y < 5 && x >= 1 && x < 7;
            const uint32_t expected = inside ? 1000u + 3 + (x - 1) / 2 : 7u;
            EXPECT_EQ(frame[y * pitch + x], expected) << x << "," << y;
        }
}

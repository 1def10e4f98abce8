/*
 * Tests platform::Surface, a grid of 16-bit pixels, and ColorMatch, which packs a 0xBBGGRR colour
 * into RGB565. Numbered gives each pixel a value that tells where it came from, and Picture prints
 * a whole surface as one short string, so each test compares a surface in one check. Bmp2x2
 * hand-builds a bitmap file for LoadFromFile, and the last test follows which rows TakeWrittenRows
 * reports after each kind of write.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "platform_temp_folder.h"

using platform::ColorMatch;
using platform::Rect;
using platform::Surface;

namespace {

// A surface whose pixel (x, y) is 100 + y × width + x, so every copied pixel says where it came
// from.
Surface Numbered(int width, int height) {
    Surface s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            s.SetPixel(x, y, static_cast<uint16_t>(100 + y * width + x));
    return s;
}

// The pixels of a surface row by row, '.' for 0 and otherwise the value − 100 as one digit.
std::string Picture(const Surface& s) {
    std::string out;
    for (int y = 0; y < s.Height(); ++y) {
        // Only values 100 to 109 print as digits, so pictures stay readable only for surfaces of
        // at most 10 pixels; Fill(109) prints as 9.
        for (int x = 0; x < s.Width(); ++x)
            out += s.Pixel(x, y) == 0 ? '.' : static_cast<char>('0' + s.Pixel(x, y) - 100);
        out += '/';
    }
    return out;
}

void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF), s += static_cast<char>(v >> 8);
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF), Put16(s, v >> 16);
}

// A 24-bit bottom-up BMP of 2×2 pixels given top row first as 0xBBGGRR.
std::string Bmp2x2(uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft, uint32_t bottomRight) {
    std::string s = "BM";
    // File header: total size 54 + 16 = 70, reserved 0, and pixel data starting right after the
    // two headers at byte 54.
    Put32(s, 54 + 16), Put32(s, 0), Put32(s, 54);
    // Info header of 40 bytes: 2 × 2 pixels, a positive height so rows are stored bottom-up, one
    // plane, 24 bits per pixel.
    Put32(s, 40), Put32(s, 2), Put32(s, 2), Put16(s, 1), Put16(s, 24);
    Put32(s, 0), Put32(s, 16), Put32(s, 2835), Put32(s, 2835), Put32(s, 0), Put32(s, 0);
    auto pixel = [&s](uint32_t bgr) {
        s += static_cast<char>(bgr >> 16), s += static_cast<char>(bgr >> 8),
            s += static_cast<char>(bgr);
    };
    // Each row is 2 × 3 = 6 bytes padded to 8 for 4-byte alignment, which gives the 16 bytes of
    // pixel data; the bottom row comes first.
    pixel(bottomLeft), pixel(bottomRight), s += std::string(2, '\0');
    pixel(topLeft), pixel(topRight), s += std::string(2, '\0');
    return s;
}

}  // namespace

// 0x808080 traced: red 0x80 >> 3 = 16 gives 0x8000, green 0x80 >> 2 = 32 gives 0x0400, blue 16
// gives 0x0010, summing to 0x8410.
TEST(ColorMatch, PacksBgrIntoRgb565) {
    struct Case {
        uint32_t bgr;
        uint16_t pixel;
    } cases[] = {
        {0xFFFFFF, 0xFFFF}, {0x000000, 0x0000}, {0x0000FF, 0xF800},  // red is the low byte
        {0x00FF00, 0x07E0}, {0xFF0000, 0x001F},                      // pure blue: the Blocks key
        {0x808080, 0x8410}, {0x070307, 0x0000},                      // low bits are dropped
    };
    for (const Case& c : cases) EXPECT_EQ(ColorMatch(c.bgr), c.pixel) << std::hex << c.bgr;
}

TEST(SurfaceDraw, ClipsAgainstSourceAndDestination) {
    struct Case {
        const char* what;
        int x, y;
        // Rect holds left, top, right and bottom, the last two exclusive: {1, 1, 3, 2} copies just
        // pixels 4 and 5.
        Rect source;
        const char* expected;  // 4×3 destination; the source is 3×2 numbered 0…5
    } cases[] = {
        {"whole", 1, 1, {0, 0, 3, 2}, "..../.012/.345/"},
        {"off the right and bottom", 2, 2, {0, 0, 3, 2}, "..../..../..01/"},
        {"off the left and top", -1, -1, {0, 0, 3, 2}, "45../..../..../"},
        {"source rect beyond the source", 0, 0, {-1, -1, 5, 5}, "..../.012/.345/"},
        {"inner rect", 0, 0, {1, 1, 3, 2}, "45../..../..../"},
        {"empty", 0, 0, {2, 0, 2, 2}, "..../..../..../"},
        {"entirely outside", 4, 0, {0, 0, 3, 2}, "..../..../..../"},
    };
    const Surface source = Numbered(3, 2);
    // Clipping the source rect also shifts where it lands: a rect starting at (−1, −1) still puts
    // source pixel 0 at (1, 1).
    for (const Case& c : cases) {
        Surface dest(4, 3);
        dest.Draw(c.x, c.y, c.source, source, false);
        EXPECT_EQ(Picture(dest), c.expected) << c.what;
    }
}

TEST(SurfaceDraw, TransparentSkipsTheSourceColourKey) {
    Surface source = Numbered(3, 1);
    source.TransparentColor = 101;
    Surface dest(3, 1);
    dest.Fill(109);
    dest.Draw(0, 0, source, true);
    EXPECT_EQ(Picture(dest), "092/");
    dest.Draw(0, 0, source, false);
    EXPECT_EQ(Picture(dest), "012/");
}

TEST(SurfaceDraw, OverlappingCopyWithinOneSurface) {
    Surface s = Numbered(3, 3);
    // The copy must read the original pixels: a forward row-by-row copy would overwrite (1, 1)
    // with 0 before reading it for (2, 2), giving 0 there instead of 4.
    s.Draw(1, 1, Rect{0, 0, 2, 2}, s, false);
    EXPECT_EQ(Picture(s), "012/301/634/");
}

TEST(SurfaceFillRect, ClipsToTheSurface) {
    Surface s(3, 2);
    s.FillRect(Rect{-5, 1, 2, 9}, 101);
    EXPECT_EQ(Picture(s), ".../11./");
}

TEST(SurfaceLoadFromFile, ConvertsABitmapAndResizes) {
    TempFolder folder;
    // The surface starts 5 × 5 and must take the bitmap's 2 × 2 size; pixel (0, 1) being blue
    // shows the bottom-up rows were put the right way up.
    const std::string path = folder.Write("p.bmp", Bmp2x2(0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF));
    Surface s(5, 5);
    ASSERT_TRUE(s.LoadFromFile(path));
    ASSERT_EQ(s.Width(), 2);
    ASSERT_EQ(s.Height(), 2);
    EXPECT_EQ(s.Pixel(0, 0), ColorMatch(0x0000FF));
    EXPECT_EQ(s.Pixel(1, 0), ColorMatch(0x00FF00));
    EXPECT_EQ(s.Pixel(0, 1), ColorMatch(0xFF0000));
    EXPECT_EQ(s.Pixel(1, 1), ColorMatch(0xFFFFFF));
}

TEST(SurfaceLoadFromFile, FailureLeavesTheSurfaceUnchanged) {
    TempFolder folder;
    const std::string broken = folder.Write("broken.bmp", "BM not really a bitmap");
    for (const std::string& path : {broken, folder.Path() + "missing.bmp"}) {
        Surface s(3, 1);
        s.Fill(105);
        EXPECT_FALSE(s.LoadFromFile(path)) << path;
        EXPECT_EQ(Picture(s), "555/") << path;
    }
}

TEST(SurfaceWrittenRows, SpanEveryRowWrittenSinceTheLastTake) {
    platform::Surface s(16, 40);
    const auto band = [&] {
        const platform::Rect r = s.TakeWrittenRows();
        return r.top < r.bottom ? std::pair{r.top, r.bottom} : std::pair{0, 0};
    };
    EXPECT_EQ(band(), (std::pair{0, 40}));  // a new surface is all written
    EXPECT_EQ(band(), (std::pair{0, 0}));   // and nothing since
    s.FillRect({2, 10, 8, 20}, 1);
    s.SetPixel(3, 30, 2);
    // Rows 10 to 19 from the fill and row 30 from the pixel merge into one span, bottom exclusive,
    // so 10 to 31.
    EXPECT_EQ(band(), (std::pair{10, 31}));
    s.FillRect({0, 50, 16, 60}, 1);  // clipped away: nothing written
    EXPECT_EQ(band(), (std::pair{0, 0}));
    // The copied pixels are 0 like the rows they cover, yet rows 5 to 7 still count as written.
    s.Draw(0, 5, platform::Rect{0, 0, 4, 3}, platform::Surface(4, 3), false);
    EXPECT_EQ(band(), (std::pair{5, 8}));
    s.Fill(0);
    EXPECT_EQ(band(), (std::pair{0, 40}));
}

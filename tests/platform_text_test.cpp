/*
 * Tests the TextRenderer against an installed Japanese face: measuring, checking glyph coverage,
 * drawing through a Canvas, redrawing after many other strings and clipping at surface edges, then
 * checks that DecodeUtf8 accepts only well-formed UTF-8. The fixture stops each test in SetUp when
 * no face is available, so no test measures against a missing face.
 */
#include <gtest/gtest.h>

#include "platform/text.h"
#include "platform/utf8.h"

using platform::Font;
using platform::Surface;

namespace {

// Counts pixels that differ from the background, the tests' evidence that text was drawn.
int ChangedPixels(const Surface& s, uint16_t background) {
    int changed = 0;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) changed += s.Pixel(x, y) != background;
    return changed;
}

}  // namespace

class TextRendererTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(text.Available()) << "no Japanese face installed"; }
    platform::TextRenderer text;
    Font mincho;  // "ＭＳ Ｐ明朝", 16 points, white
};

TEST_F(TextRendererTest, MeasuresWithTheJapaneseFace) {
    EXPECT_GT(text.TextWidth("0", mincho), 0);
    EXPECT_GT(text.TextWidth("テサロク", mincho), text.TextWidth("テ", mincho));
    EXPECT_EQ(text.TextWidth("", mincho), 0);
    EXPECT_NEAR(text.TextHeight("0", mincho), 21, 2);  // 16 points at 96 DPI
    EXPECT_TRUE(text.HasGlyphs("テサロク", mincho));
    EXPECT_FALSE(text.HasGlyphs("\xE3\x83", mincho));  // cut in the middle of a character
    EXPECT_FALSE(text.HasGlyphs("\xF0\x9F\x98\x80", mincho));  // a face without emoji
}

TEST_F(TextRendererTest, DrawsInTheFontColourWithAClearBrush) {
    const uint16_t background = platform::ColorMatch(0x400000);
    Surface s(100, 30);
    s.Fill(background);
    // 0x0000FF is red in the 0xBBGGRR order ColorMatch uses.
    mincho.Color = 0x0000FF;
    platform::Canvas canvas(s, text);
    canvas.font = mincho;
    canvas.TextOut(2, 2, "得点 0");
    EXPECT_GT(ChangedPixels(s, background), 20);
    EXPECT_EQ(s.Pixel(99, 29), background);  // no background box
    // Only one pixel exactly in the font colour is required, so blended edge pixels of other
    // shades do not fail the test.
    bool fullyRed = false;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 100; ++x) fullyRed |= s.Pixel(x, y) == platform::ColorMatch(0x0000FF);
    EXPECT_TRUE(fullyRed);
}

TEST_F(TextRendererTest, CachedStringsDrawTheSame) {
    Surface first(60, 30), second(60, 30);
    text.TextOut(first, 0, 0, "12345", mincho);
    // Three hundred other strings are drawn between the two draws of "12345", so whatever the
    // renderer keeps from the first draw must still give identical pixels.
    for (int i = 0; i < 300; ++i) text.TextOut(second, 0, 0, std::to_string(i), mincho);
    second.Fill(0);
    text.TextOut(second, 0, 0, "12345", mincho);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) ASSERT_EQ(first.Pixel(x, y), second.Pixel(x, y));
}

TEST_F(TextRendererTest, ClipsAtTheSurfaceEdges) {
    Surface s(8, 8);
    // Both strings start partly outside the 8 × 8 surface, one at a negative origin and one near
    // the far corner.
    text.TextOut(s, -5, -10, "テサロク", mincho);
    text.TextOut(s, 6, 6, "テサロク", mincho);
    EXPECT_GT(ChangedPixels(s, 0), 0);
}

TEST(DecodeUtf8, AcceptsWellFormedTextOnly) {
    struct Case {
        const char* bytes;
        bool valid;
        size_t codePoints;
    } cases[] = {
        {"", true, 0},
        {"A", true, 1},
        {"テサロク", true, 4},
        {"\xF0\x9F\x8E\xAE", true, 1},
        {"\x80", false, 0},
        {"\xC0\xAF", false, 0},          // overlong '/'
        {"\xED\xA0\x80", false, 0},      // a surrogate
        {"\xF4\x90\x80\x80", false, 0},  // above U+10FFFF
        {"\xE3\x83", false, 0},
        {"\xFF", false, 0},
    };
    for (const Case& c : cases) {
        const auto decoded = platform::DecodeUtf8(c.bytes);
        // An invalid string yields no value, so the code point count is checked only for valid
        // ones.
        ASSERT_EQ(decoded.has_value(), c.valid) << c.bytes;
        if (decoded) {
            EXPECT_EQ(decoded->size(), c.codePoints);
        }
    }
}

/*
 * Checks named picture lists and pattern drawing. An ImageItem holds a Surface cut into patterns
 * of a given size, so a 4×2 picture of 2×2 patterns has two patterns. Pixels of its
 * TransparentColor are skipped when drawing. ImageList finds items by name without regard to case
 * and throws ImageNotFound for unknown names. DrawPattern copies one pattern unscaled, and
 * DrawPatternAlpha scales one into a rectangle and blends it over what is there.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/images.h"
#include "platform_temp_folder.h"

using platform::ColorMatch;
using platform::ImageItem;
using platform::Rect;
using platform::Surface;

namespace {

constexpr uint16_t kKey = 0x001F;  // pure blue, as in "Blocks"

// Two 2×2 patterns side by side: pattern 0 solid 1, pattern 1 solid 2 with its top-left pixel
// transparent.
ImageItem TwoPatterns() {
    ImageItem item{"Blocks", Surface(4, 2), 2, 2};
    item.Picture.TransparentColor = kKey;
    item.Picture.FillRect(Rect{0, 0, 2, 2}, 1);
    item.Picture.FillRect(Rect{2, 0, 4, 2}, 2);
    // (2, 0) is the top-left pixel of pattern 1, so drawing that pattern leaves the destination's
    // top-left as it was.
    item.Picture.SetPixel(2, 0, kKey);
    return item;
}

}  // namespace

TEST(ImageList, FindsNamesWithoutRegardToCase) {
    platform::ImageList list;
    list.Add(TwoPatterns());
    // Both lookups return the same stored item, compared by address.
    EXPECT_EQ(&list.FindImage("blocks"), &list.FindImage("BLOCKS"));
    EXPECT_EQ(list.FindImage("Blocks").PatternCount(), 2);
}

TEST(ImageList, UnknownNameRaisesThePlayersMessage) {
    platform::ImageList list;
    list.Add(TwoPatterns());
    try {
        list.FindImage("text2");
        FAIL() << "no exception";
    } catch (const platform::ImageNotFound& e) {
        EXPECT_STREQ(e.what(), "画像 'text2' が見つかりません");
    }
}

TEST(ImageList, MissingPicturesStillNameTheirItemsButDrawNothing) {
    TempFolder folder;
    platform::ImageList list;
    // Load fails on an empty folder, but the item names are still present, with empty pictures and
    // their transparent colours set. That is why FindImage below does not throw and drawing does
    // nothing.
    EXPECT_FALSE(list.Load(folder.Path()));
    const ImageItem& blocks = list.FindImage("blocks");
    EXPECT_EQ(blocks.PatternCount(), 0);
    EXPECT_EQ(blocks.Picture.TransparentColor, ColorMatch(0xFF0000));
    EXPECT_EQ(list.FindImage("TEXT1").Picture.TransparentColor, ColorMatch(0x000000));
    Surface dest(4, 4);
    platform::DrawPattern(blocks, dest, 0, 0, 0);
    EXPECT_EQ(dest.Pixel(0, 0), 0);
}

TEST(DrawPattern, DrawsOnlyIndicesInsideThePatternCount) {
    struct Case {
        int index;
        uint16_t topLeft, bottomRight;
    } cases[] = {{-1, 9, 9}, {0, 1, 1}, {1, 9, 2}, {2, 9, 9}};
    const ImageItem item = TwoPatterns();
    for (const Case& c : cases) {
        Surface dest(2, 2);
        dest.Fill(9);
        platform::DrawPattern(item, dest, 0, 0, c.index);
        EXPECT_EQ(dest.Pixel(0, 0), c.topLeft) << c.index;
        EXPECT_EQ(dest.Pixel(1, 1), c.bottomRight) << c.index;
    }
}

TEST(DrawPatternAlpha, BlendsScaledPatternAndSkipsTransparentPixels) {
    ImageItem item{"text1", Surface(2, 2), 2, 2};
    item.Picture.Fill(ColorMatch(0xFFFFFF));
    item.Picture.SetPixel(0, 0, 0);  // the logo's transparent black
    const uint16_t under = ColorMatch(0x404040);
    struct Case {
        int alpha;
        uint16_t blended;
    } cases[] = {{0, under}, {255, ColorMatch(0xFFFFFF)}, {999, ColorMatch(0xFFFFFF)}};
    for (const Case& c : cases) {
        Surface dest(6, 4);
        dest.Fill(under);
        // Scaled ×2 into (1, 0)–(5, 4): the transparent pixel covers (1, 0)–(3, 2).
        platform::DrawPatternAlpha(item, dest, Rect{1, 0, 5, 4}, 0, c.alpha);
        EXPECT_EQ(dest.Pixel(2, 1), under) << c.alpha;
        EXPECT_EQ(dest.Pixel(3, 0), c.blended) << c.alpha;
        EXPECT_EQ(dest.Pixel(4, 3), c.blended) << c.alpha;
        EXPECT_EQ(dest.Pixel(0, 0), under) << c.alpha;
        EXPECT_EQ(dest.Pixel(5, 3), under) << c.alpha;
    }
}

TEST(DrawPatternAlpha, HalfAlphaMixesTheChannels) {
    ImageItem item{"text1", Surface(1, 1), 1, 1};
    item.Picture.Fill(ColorMatch(0xFFFFFF));
    item.Picture.TransparentColor = 0;
    Surface dest(1, 1);
    // The rectangle scales the 1×1 pattern to 6×6 centred on the origin, so only the destination's
    // single pixel is drawn.
    platform::DrawPatternAlpha(item, dest, Rect{-3, -3, 3, 3}, 0, 128);
    EXPECT_EQ(dest.Pixel(0, 0), (16 << 11) | (32 << 5) | 16);  // 31 × 128 / 255, 63 × 128 / 255
}

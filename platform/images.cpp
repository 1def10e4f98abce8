/*
 * Holds the game's pictures as named items cut into fixed-size patterns, and draws single
 * patterns. ImageList::Load fills the list with the block sheet and the logo, and FindImage looks
 * an item up by name without regard to case. The drawing functions turn a pattern index into a
 * rectangle of the sheet and then either blit that rectangle or blend it, scaled, into the target.
 */
#include "platform/images.h"

#include <algorithm>

#include "platform/blend.h"
#include "platform/files.h"
#include "platform/names.h"

namespace platform {

namespace {

bool HasPattern(const ImageItem& item, int index) {
    return index >= 0 && index < item.PatternCount();
}

Rect PatternRect(const ImageItem& item, int index) {
    // Patterns are numbered row by row. A 64-pixel-wide sheet of 16-pixel patterns has 4 columns,
    // so index 5 starts at (16, 16). Callers check HasPattern first, which needs a nonzero count,
    // so columns is never zero here.
    const int columns = item.Picture.Width() / item.PatternWidth;
    const int left = index % columns * item.PatternWidth;
    const int top = index / columns * item.PatternHeight;
    return Rect{left, top, left + item.PatternWidth, top + item.PatternHeight};
}

// A missing file still registers the item, with an empty picture that draws nothing, so that a
// lookup by name never fails just because a picture is absent.
bool LoadItem(ImageItem& item, const std::string& path, bool wholePicture) {
    const bool loaded = item.Picture.LoadFromFile(path);
    if (wholePicture) {
        // For a whole picture the pattern is the picture itself, giving one pattern. A picture
        // left empty by the load gives zero sizes and so no patterns.
        item.PatternWidth = item.Picture.Width();
        item.PatternHeight = item.Picture.Height();
    }
    return loaded;
}

}  // namespace

int ImageItem::PatternCount() const {
    // Zero or negative sizes give no patterns, which also keeps the divisions from dividing by
    // zero. Partial columns are dropped: a 40-pixel-wide sheet of 16-pixel patterns has 2 columns.
    if (PatternWidth <= 0 || PatternHeight <= 0) return 0;
    return (Picture.Width() / PatternWidth) * (Picture.Height() / PatternHeight);
}

ImageNotFound::ImageNotFound(std::string_view name)
    : std::runtime_error("画像 '" + std::string(name) + "' が見つかりません") {}

bool ImageList::Load(const std::string& assetFolder) {
    items_.clear();
    // The block sheet is cut into 16 by 16 patterns. The logo's zero sizes are replaced by
    // LoadItem with its picture's own size.
    ImageItem blocks{"Blocks", Surface(), 16, 16};
    blocks.Picture.TransparentColor = ColorMatch(0xFF0000);
    ImageItem logo{"text1", Surface(), 0, 0};
    logo.Picture.TransparentColor = ColorMatch(0x000000);

    bool all = LoadItem(blocks, ResolvePath(assetFolder, "Images/Blocks.bmp"), false);
    // The logo is loaded even if the blocks failed, and both items are added either way, so the
    // result only reports whether every file loaded.
    all = LoadItem(logo, ResolvePath(assetFolder, "Images/text1.bmp"), true) && all;
    items_.push_back(std::move(blocks));
    items_.push_back(std::move(logo));
    return all;
}

const ImageItem& ImageList::FindImage(std::string_view name) const {
    const auto found = std::ranges::find_if(
        items_, [name](const ImageItem& item) { return SameNameIgnoringCase(item.Name, name); });
    // An unknown name is an exception, not an empty item.
    if (found == items_.end()) throw ImageNotFound(name);
    return *found;
}

void DrawPattern(const ImageItem& item, Surface& dest, int x, int y, int patternIndex) {
    if (!HasPattern(item, patternIndex)) return;
    dest.Draw(x, y, PatternRect(item, patternIndex), item.Picture, true);
}

void DrawPatternAlpha(const ImageItem& item, Surface& dest, Rect destRect, int patternIndex,
                      int alpha) {
    // An index out of range or an empty target rectangle draws nothing.
    if (!HasPattern(item, patternIndex) || destRect.Width() <= 0 || destRect.Height() <= 0) return;
    alpha = std::clamp(alpha, 0, 255);
    if (alpha == 0) return;
    const Rect pattern = PatternRect(item, patternIndex);
    // Fully opaque and unscaled it is a plain transparent blit: the title shows its logo so
    // every frame once the fade-in is over.
    if (alpha == 255 && destRect.Width() == pattern.Width() &&
        destRect.Height() == pattern.Height()) {
        dest.Draw(destRect.left, destRect.top, pattern, item.Picture, true);
        return;
    }
    const uint16_t key = item.Picture.TransparentColor;
    // The target is clipped to the surface, but source positions are computed from the unclipped
    // rectangle, so clipping does not shift the picture.
    const int top = std::max(destRect.top, 0), bottom = std::min(destRect.bottom, dest.Height());
    const int left = std::max(destRect.left, 0), right = std::min(destRect.right, dest.Width());
    for (int y = top; y < bottom; ++y) {
        // Nearest neighbour: scaled positions are truncated to whole source pixels.
        const int sy = pattern.top + (y - destRect.top) * pattern.Height() / destRect.Height();
        const uint16_t* from = item.Picture.Row(sy);
        uint16_t* to = dest.Row(y);
        for (int x = left; x < right; ++x) {
            // Scaling a 16-pixel pattern to 32 pixels maps target columns 0 and 1 to source column
            // 0, and columns 2 and 3 to source column 1.
            const int sx = pattern.left + (x - destRect.left) * pattern.Width() / destRect.Width();
            // Pixels of the transparent colour leave the target unchanged; all others are mixed in
            // at alpha.
            if (from[sx] != key) to[x] = BlendPixel(to[x], from[sx], alpha);
        }
    }
}

}  // namespace platform

#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

namespace platform {

// A named picture cut into equal patterns, numbered left to right, top to bottom.
struct ImageItem {
    std::string Name;
    Surface Picture;  // its TransparentColor is the item's transparent colour
    int PatternWidth = 0, PatternHeight = 0;
    int PatternCount() const;
};

// Raised by FindImage; what() is the player-facing message "画像 '%s' が見つかりません".
class ImageNotFound : public std::runtime_error {
public:
    explicit ImageNotFound(std::string_view name);
};

// The image list: "Blocks" (16×16 patterns, transparent pure blue) and "text1" (the 480×80 logo,
// transparent black), read from "Images/" in the asset folder.
class ImageList {
public:
    // Loads both items; returns false if a picture is missing or unreadable. Such an item is
    // still listed, with an empty picture that draws nothing.
    bool Load(const std::string& assetFolder);
    // Case-insensitive: "blocks" finds "Blocks". Throws ImageNotFound.
    const ImageItem& FindImage(std::string_view name) const;
    void Add(ImageItem item) { items_.push_back(std::move(item)); }

private:
    std::vector<ImageItem> items_;
};

// Draws one pattern with transparency; an index outside 0 … count−1 draws nothing.
void DrawPattern(const ImageItem& item, Surface& dest, int x, int y, int patternIndex);
// Draws one pattern scaled into destRect, blended with alpha 0–255 (transparent pixels skipped).
void DrawPatternAlpha(const ImageItem& item, Surface& dest, Rect destRect, int patternIndex,
                      int alpha);

}  // namespace platform

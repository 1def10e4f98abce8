/*
 * Places a picture in a window at the largest whole-number scale and copies it there, turning each
 * source pixel into a scale×scale block of window pixels through a palette. FitPicture computes
 * the layout that ScaleRows later reads.
 */
#include "platform/integer_scaler.h"

#include <algorithm>
#include <cstring>

namespace platform {

FrameLayout FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight) {
    FrameLayout layout;
    // For example, a 1920×1080 window with a 640×480 picture gives min(3, 2) = 2. A window smaller
    // than the picture still gets scale 1.
    layout.scale = std::max(1, std::min(windowWidth / pictureWidth, windowHeight / pictureHeight));
    // When the scaled picture is wider than the window, left is clamped to 0 instead of going
    // negative.
    layout.left = std::max(0, (windowWidth - pictureWidth * layout.scale) / 2);
    layout.top = std::max(0, (windowHeight - pictureHeight * layout.scale) / 2);
    return layout;
}

void ScaleRows(const Surface& picture, int first, int last, uint32_t* frame, int pitch,
               const FrameLayout& layout, const Palette565& palette) {
    const int k = layout.scale;
    const int width = picture.Width();
    for (int y = first; y < last; ++y) {
        const uint16_t* from = picture.Row(y);
        uint32_t* to = frame + static_cast<size_t>(layout.top + y * k) * pitch + layout.left;
        // Only the first window row for each source row is filled here. The copies below duplicate
        // it k−1 times, which is cheaper than filling every row again.
        for (int x = 0; x < width; ++x) std::fill_n(to + x * k, k, palette[from[x]]);
        for (int copy = 1; copy < k; ++copy)
            std::memcpy(to + static_cast<size_t>(copy) * pitch, to,
                        static_cast<size_t>(width) * k * sizeof(uint32_t));
    }
}

}  // namespace platform

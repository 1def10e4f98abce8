#pragma once
#include <cstdint>
#include <vector>

#include "platform/surface.h"

namespace platform {

// Where the 640×480 picture sits in a window: the largest whole scale that fits, centred, the
// rest black. Sharp pixels at any window size.
struct FrameLayout {
    int scale = 1, left = 0, top = 0;
};
FrameLayout FitPicture(int windowWidth, int windowHeight, int pictureWidth, int pictureHeight);

// Every RGB565 value as a 32-bit pixel of the window's format, built once per format.
using Palette565 = std::vector<uint32_t>;

// Copies rows first … last−1 of the picture into a 32-bit framebuffer, each pixel scale × scale,
// converted through the palette. pitch is in pixels.
void ScaleRows(const Surface& picture, int first, int last, uint32_t* frame, int pitch,
               const FrameLayout& layout, const Palette565& palette);

}  // namespace platform

#pragma once

#include <vector>

#include "image.h"

namespace assets {

struct Box {
    int x0, y0, x1, y1;  // x1, y1 exclusive
};

struct ColourStop {
    double at;  // 0 = top, 1 = bottom
    Rgb colour;
};

// Fills the picture from top to bottom through the stops.
void VerticalGradient(Image& image, const std::vector<ColourStop>& stops);

// Brightens towards colour around (cx, cy), fading softly to nothing at the radius.
void Glow(Image& image, double cx, double cy, double radius, Rgb colour, double strength);

// Scatters dim stars; `keepOut` stays empty.
void Stars(Image& image, int count, uint32_t seed, double brightness, Box keepOut = {0, 0, 0, 0});

// A smoked-glass panel: the area darkened towards `tint`, with a thin light rim.
void Panel(Image& image, Box box, Rgb tint, double opacity, Rgb rim);

// A bevelled square block of any size, laid over the picture with the given opacity.
void BevelledBlock(Image& image, int x, int y, int size, Rgb colour, double opacity);

// Rounds every pixel to the display's 16-bit colours (5-6-5 bits) with an ordered dither, so
// soft gradients do not break into bands on screen.
void DitherTo16Bit(Image& image);

}  // namespace assets

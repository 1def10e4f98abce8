/*
 * Painting helpers that the asset generators layer onto an Image: gradients, glows, stars, smoked
 * panels, bevelled blocks and a 16-bit ordered dither. Each helper draws straight into the pixels,
 * so later calls paint over earlier ones; the pause picture runs the dither last of all. Colour
 * arithmetic goes through ClampByte, so channel overshoots saturate at 0 or 255 rather than wrap
 * around.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

#include "dice.h"

namespace assets {

namespace {

// Adds the light, scaled by amount, to each channel; unlike Mix it can only brighten, and it
// saturates at 255.
Rgb Add(Rgb c, Rgb light, double amount) {
    return {ClampByte(c.r + light.r * amount), ClampByte(c.g + light.g * amount),
            ClampByte(c.b + light.b * amount)};
}

// Stops must be non-empty and sorted by at. A t before the first stop or after the last takes that
// stop's colour, and two stops sharing an at never divide by zero, because the earlier one already
// catches t.
Rgb GradientAt(const std::vector<ColourStop>& stops, double t) {
    if (t <= stops.front().at) return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            const double span = stops[i].at - stops[i - 1].at;
            return Mix(stops[i - 1].colour, stops[i].colour, (t - stops[i - 1].at) / span);
        }
    }
    return stops.back().colour;
}

bool InBox(const Box& box, int x, int y) {
    return x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
}

// One channel of 8 bits rounded to `bits` bits; the low bits repeat the high ones, as a
// 16-bit colour widened back to 24 bits would.
uint8_t Quantise(uint8_t value, int bits, double threshold) {
    const int levels = (1 << bits) - 1;
    const double step = 256.0 / (1 << bits);
    // Example with 5 bits and threshold 0.5: 200 / 8 + 0.5 = 25.5, so the level is 25 and the
    // result is (25 << 3) | (25 >> 2) = 206. The min keeps 255 plus a high threshold at level 31,
    // which comes back as 255.
    const int level = std::min(levels, int(std::floor(value / step + threshold)));
    return uint8_t((level << (8 - bits)) | (level >> (2 * bits - 8)));
}

}  // namespace

void VerticalGradient(Image& image, const std::vector<ColourStop>& stops) {
    for (int y = 0; y < image.height; ++y) {
        // Row 0 maps to 0 and the last row to 1, so the first and last stops fall exactly on the
        // edges.
        const Rgb c = GradientAt(stops, double(y) / (image.height - 1));
        for (int x = 0; x < image.width; ++x) image.At(x, y) = c;
    }
}

void Glow(Image& image, double cx, double cy, double radius, Rgb colour, double strength) {
    // The square around the centre is clipped to the picture; the +1 keeps the truncated far edge
    // inside the range.
    const int x0 = std::max(0, int(cx - radius)), x1 = std::min(image.width, int(cx + radius) + 1);
    const int y0 = std::max(0, int(cy - radius)), y1 = std::min(image.height, int(cy + radius) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // d2 is the squared distance over the squared radius; the weight (1 − d2)² falls from
            // full strength at the centre to 0 at the rim, for example 0.5625 of the strength
            // halfway out.
            const double d2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / (radius * radius);
            if (d2 >= 1.0) continue;
            image.At(x, y) = Add(image.At(x, y), colour, strength * (1 - d2) * (1 - d2));
        }
    }
}

void Stars(Image& image, int count, uint32_t seed, double brightness, Box keepOut) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        // All four dice draws happen before the keep-out test, so a star skipped inside the box
        // uses up the same draws and every other star lands exactly where it would without the
        // box.
        const int x = dice.Below(image.width), y = dice.Below(image.height);
        const double size = dice.Unit();
        const Rgb tint = dice.Below(3) == 0 ? Rgb{255, 226, 190} : Rgb{200, 220, 255};
        if (InBox(keepOut, x, y)) continue;
        const double b = brightness * (0.25 + 0.75 * size * size);
        image.At(x, y) = Add(image.At(x, y), tint, b);
        // Only stars with size at least 0.92, about one in twelve, get a plus-shaped halo at 40%
        // brightness.
        if (size < 0.92) continue;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            if (image.Inside(x + dx, y + dy))
                image.At(x + dx, y + dy) = Add(image.At(x + dx, y + dy), tint, b * 0.4);
        }
    }
}

void Panel(Image& image, Box box, Rgb tint, double opacity, Rgb rim) {
    for (int y = box.y0; y < box.y1; ++y) {
        for (int x = box.x0; x < box.x1; ++x) {
            const bool cornerX = x == box.x0 || x == box.x1 - 1;
            const bool cornerY = y == box.y0 || y == box.y1 - 1;
            // Leaving the four corner pixels untouched gives the panel its rounded look.
            if (cornerX && cornerY) continue;  // rounded off
            if (cornerX || cornerY) {
                // The top edge is drawn more strongly (0.55) than the other three sides (0.35).
                image.Blend(x, y, rim, y == box.y0 ? 0.55 : 0.35);
            } else {
                image.Blend(x, y, tint, opacity);
            }
        }
    }
}

void BevelledBlock(Image& image, int x, int y, int size, Rgb colour, double opacity) {
    // The bevel is at least 2 pixels wide; a block of size 24 gets 3.
    const int bevel = std::max(2, size / 8);
    for (int v = 0; v < size; ++v) {
        for (int u = 0; u < size; ++u) {
            Rgb c = colour;
            // The order of these tests decides the pixels where bands meet: outline first, then
            // the left strip above the anti-diagonal, then the brighter top strip, and finally the
            // dark right and bottom strips.
            if (u == 0 || v == 0 || u == size - 1 || v == size - 1) {
                c = Scale(colour, 0.35);
            } else if (u <= bevel && u < size - 1 - v) {
                c = Mix(colour, kWhite, 0.30);
            } else if (v <= bevel) {
                c = Mix(colour, kWhite, 0.45);
            } else if (u >= size - 1 - bevel || v >= size - 1 - bevel) {
                c = Scale(colour, 0.62);
            }
            image.Blend(x + u, y + v, c, opacity);
        }
    }
}

void DitherTo16Bit(Image& image) {
    // A 4×4 ordered-dither matrix holding each value 0 to 15 once.
    constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // The threshold ranges from 1/32 to 31/32, so across each 4×4 tile the share of pixels
            // rounded up tracks the fraction the channel lost.
            const double t = (kOrder[y % 4][x % 4] + 0.5) / 16.0;
            Rgb& c = image.At(x, y);
            c = {Quantise(c.r, 5, t), Quantise(c.g, 6, t), Quantise(c.b, 5, t)};
        }
    }
}

}  // namespace assets

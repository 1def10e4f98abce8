/*
 * Paints text pixel maps onto an Image, turns maps on their diagonal and builds bevel palettes
 * from one colour. Paint and Transposed both first require every row to be as wide as the first.
 */
#include "pixel_art.h"

#include <stdexcept>

namespace assets {

namespace {

// On an empty map the loop never runs, so front() is never touched.
void CheckRows(const PixelMap& map) {
    for (const std::string& row : map) {
        if (row.size() != map.front().size())
            throw std::logic_error("ragged pixel map at row \"" + row + "\"");
    }
}

}  // namespace

void Paint(Image& image, int x0, int y0, const PixelMap& map, const Palette& palette) {
    if (map.empty()) return;
    CheckRows(map);
    for (int y = 0; y < int(map.size()); ++y) {
        for (int x = 0; x < int(map[y].size()); ++x) {
            const char letter = map[y][x];
            if (letter == '.') continue;
            const auto colour = palette.find(letter);
            if (colour == palette.end())
                throw std::logic_error(std::string("pixel map letter without colour: ") + letter);
            // Pixels falling outside the image are dropped, so a map may hang off any edge; e.g. a
            // 4-wide row at x0 = 638 paints only columns 638 and 639.
            if (image.Inside(x0 + x, y0 + y)) image.At(x0 + x, y0 + y) = colour->second;
        }
    }
}

Palette BevelRamp(Rgb base) {
    return {{'o', Scale(base, 0.32)},
            {'W', Mix(base, kWhite, 0.85)},
            {'h', Mix(base, kWhite, 0.55)},
            {'l', Mix(base, kWhite, 0.28)},
            {'m', base},
            {'f', Scale(base, 0.86)},
            {'d', Scale(base, 0.70)},
            {'s', Scale(base, 0.50)}};
}

PixelMap Transposed(const PixelMap& map) {
    CheckRows(map);
    // The result has as many rows as the input has columns, each as long as the input has rows: 2
    // rows of 3 become 3 rows of 2. Every cell starts as '.' and is then overwritten.
    PixelMap out(map.empty() ? 0 : map.front().size(), std::string(map.size(), '.'));
    for (size_t y = 0; y < map.size(); ++y) {
        for (size_t x = 0; x < map[y].size(); ++x) out[x][y] = map[y][x];
    }
    return out;
}

}  // namespace assets

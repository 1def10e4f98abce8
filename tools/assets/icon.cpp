/*
 * Draws the desktop icon as a square picture in three layers: a dark purple vertical gradient, a
 * five-by-five grid of bevelled blocks coloured by the letters of the cell map, then corners
 * cleared to the see-through colour. Dots and letters missing from the palette leave their cell
 * empty. The grid is centred, and each cell is three sixteenths of the icon's size.
 */
#include "icon.h"

#include "paint.h"
#include "pixel_art.h"

namespace assets {

namespace {

// clang-format off
const PixelMap kCells = {
    ".TTT.",
    "..T..",
    ".....",
    "J..ZZ",
    "JJJ.Z",
};
// clang-format on

const Palette kColours = {{'T', {160, 72, 204}}, {'J', {58, 96, 224}}, {'Z', {220, 52, 52}}};

// Clears the corners outside a quarter circle of the given radius.
void RoundCorners(Image& image, int radius) {
    // One value serves both axes because MakeIcon always builds a square picture.
    const int last = image.width - 1;
    for (int y = 0; y < radius; ++y) {
        for (int x = 0; x < radius; ++x) {
            const int dx = radius - x, dy = radius - y;
            // A pixel is kept when it lies inside the circle centred at (radius, radius); each
            // corner pixel outside it is cleared in all four mirrored corners.
            if (dx * dx + dy * dy <= radius * radius) continue;
            for (const auto& [px, py] :
                 {std::pair{x, y}, {last - x, y}, {x, last - y}, {last - x, last - y}})
                image.At(px, py) = kIconClear;
        }
    }
}

}  // namespace

Image MakeIcon(int size) {
    Image image(size, size);
    VerticalGradient(image, {{0, {24, 18, 70}}, {1, {70, 28, 96}}});
    // For size 32 the cell is 6 and the margin is (32 − 30) / 2 = 1; for 128 the cell is 24 and
    // the margin is 4.
    const int cell = size * 3 / 16;
    const int margin = (size - cell * 5) / 2;
    for (int row = 0; row < int(kCells.size()); ++row) {
        for (int col = 0; col < int(kCells[row].size()); ++col) {
            const auto colour = kColours.find(kCells[row][col]);
            if (colour != kColours.end())
                BevelledBlock(image, margin + col * cell, margin + row * cell, cell, colour->second,
                              1.0);
        }
    }
    RoundCorners(image, size / 6);
    return image;
}

}  // namespace assets

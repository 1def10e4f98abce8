#pragma once

#include <map>
#include <string>
#include <vector>

#include "image.h"

namespace assets {

// Pixel art kept as text: one string per row, one palette letter per pixel; '.' leaves the
// pixel underneath as it is.
using PixelMap = std::vector<std::string>;
using Palette = std::map<char, Rgb>;

// Paints the map with its top-left corner at (x0, y0). A ragged map or a letter missing from
// the palette is a mistake in the generator and throws.
void Paint(Image& image, int x0, int y0, const PixelMap& map, const Palette& palette);

// The map turned on its diagonal: row y becomes column y.
PixelMap Transposed(const PixelMap& map);

}  // namespace assets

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

// Shades of one colour for bevelled block maps: o outline, W glint, h and l the lit top-left
// bevel, m the face, f a sunken face, d and s the shaded bottom-right bevel.
Palette BevelRamp(Rgb base);

// Paints the map with its top-left corner at (x0, y0). A ragged map or a letter missing from
// the palette is a mistake in the generator and throws.
void Paint(Image& image, int x0, int y0, const PixelMap& map, const Palette& palette);

// The map turned on its diagonal: row y becomes column y.
PixelMap Transposed(const PixelMap& map);

}  // namespace assets

#pragma once

#include <string>

#include "image.h"

namespace assets {

// Saves the picture as an 8-bit RGBA PNG; pixels of the `clear` colour become fully see-through.
void WritePng(const std::string& path, const Image& image, Rgb clear);

}  // namespace assets

#pragma once

#include <string>

#include "image.h"

namespace assets {

// Saves the picture as an uncompressed 24-bit Windows bitmap.
void WriteBmp(const std::string& path, const Image& image);

}  // namespace assets

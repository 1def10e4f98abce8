#pragma once

#include "image.h"

namespace assets {

// Pure blue marks the see-through pixels of the block sheet.
constexpr Rgb kBlocksKey{0, 0, 255};

// The block sheet: 50 patterns of 16×16, ten to a row, numbered row by row. A pattern's number is
// the cell code the well stores.
Image MakeBlocks();

}  // namespace assets

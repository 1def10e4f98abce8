#pragma once

#include "image.h"

namespace assets {

// The desktop icon, size × size: pieces falling onto a heap on a rounded dark tile. Pixels of
// kIconClear are see-through.
constexpr Rgb kIconClear{255, 0, 255};
Image MakeIcon(int size);

}  // namespace assets

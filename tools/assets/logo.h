#pragma once

#include "image.h"

namespace assets {

// The title logo "Tessarok X", 480×80; black is see-through, so the logo itself never uses it.
Image MakeLogo();

}  // namespace assets

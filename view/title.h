#pragma once
#include <cstdint>

#include "view/screen.h"

namespace view {

// The title scene's frame: the title picture, the logo fading in by 10 a frame, a flip.
void DrawTitleFrame(Screen& screen, uint8_t optionFlags);

}  // namespace view

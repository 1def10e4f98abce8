#pragma once
#include <cstdint>

#include "platform/surface.h"
#include "view/screen.h"

namespace view {

enum Background : int {
    BackgroundMenu = 0,
    BackgroundMatch1 = 1,
    BackgroundWell = 2,
    BackgroundRecord = 3,
    BackgroundTitle = 4,
    BackgroundMatch2 = 5,
};

// With backgrounds off the surface is filled black and no file is read; with them on the picture
// is loaded if its file exists, and a missing file leaves the surface as it was.
void LoadBackground(Screen& screen, int number, platform::Surface& target, uint8_t optionFlags);

// The match background of the current screen arrangement.
int MatchBackground(uint8_t optionFlags);

}  // namespace view

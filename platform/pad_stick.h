#pragma once
#include <optional>

#include "platform/pad_button.h"

namespace platform {

// The left stick read as a d-pad: the direction of its longer axis once that leaves the dead
// zone, so a worn stick resting off centre and a slight slant do not move anything. Axis values
// run from −32768 to 32767, x to the right and y down.
constexpr int StickDeadZone = 16000;
std::optional<PadButton> StickDirection(int x, int y);

}  // namespace platform

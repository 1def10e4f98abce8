/*
 * Picks the longer axis once it is past the dead zone: (−20000, 17000) gives Left, and equal axes
 * give Up or Down.
 */
#include "platform/pad_stick.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

std::optional<PadButton> StickDirection(int x, int y) {
    const int across = std::abs(x), down = std::abs(y);
    if (std::max(across, down) <= StickDeadZone) return std::nullopt;
    if (across > down) return x < 0 ? PadButton::Left : PadButton::Right;
    return y < 0 ? PadButton::Up : PadButton::Down;
}

}  // namespace platform

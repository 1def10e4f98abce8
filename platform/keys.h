#pragma once
#include <cstdint>

namespace platform {

// Windows virtual-key codes used by name.
enum VirtualKey : uint16_t {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_CLEAR = 12,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
};

// The one table from SDL scancodes (SDL_Scancode values) to virtual-key codes, US layout, with
// the numeric keypad as it sends with NumLock on (96–105) and off (Clear, arrows, Home …).
// 0 for keys the game does not know.
uint16_t VirtualKeyFromScancode(int scancode, bool numLock);

}  // namespace platform

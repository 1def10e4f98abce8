#include "platform/keys.h"

#include <SDL_scancode.h>

namespace platform {

namespace {

struct KeyRow {
    SDL_Scancode scancode;
    uint16_t key;            // what the key sends (with NumLock on, for the keypad)
    uint16_t keyNumLockOff;  // the keypad's navigation code with NumLock off; 0: same as key
};

// US layout. The keypad rows carry both codes because the right-hand seat's default layouts
// bind the keypad either way.
constexpr KeyRow kKeys[] = {
    {SDL_SCANCODE_RETURN, 13, 0},
    {SDL_SCANCODE_ESCAPE, 27, 0},
    {SDL_SCANCODE_SPACE, 32, 0},
    {SDL_SCANCODE_BACKSPACE, 8, 0},
    {SDL_SCANCODE_TAB, 9, 0},
    {SDL_SCANCODE_LSHIFT, 16, 0},
    {SDL_SCANCODE_RSHIFT, 16, 0},
    {SDL_SCANCODE_LCTRL, 17, 0},
    {SDL_SCANCODE_RCTRL, 17, 0},
    {SDL_SCANCODE_LALT, 18, 0},
    {SDL_SCANCODE_RALT, 18, 0},
    {SDL_SCANCODE_PAGEUP, 33, 0},
    {SDL_SCANCODE_PAGEDOWN, 34, 0},
    {SDL_SCANCODE_END, 35, 0},
    {SDL_SCANCODE_HOME, 36, 0},
    {SDL_SCANCODE_LEFT, 37, 0},
    {SDL_SCANCODE_UP, 38, 0},
    {SDL_SCANCODE_RIGHT, 39, 0},
    {SDL_SCANCODE_DOWN, 40, 0},
    {SDL_SCANCODE_INSERT, 45, 0},
    {SDL_SCANCODE_DELETE, 46, 0},
    {SDL_SCANCODE_KP_0, 96, 45},
    {SDL_SCANCODE_KP_1, 97, 35},
    {SDL_SCANCODE_KP_2, 98, 40},
    {SDL_SCANCODE_KP_3, 99, 34},
    {SDL_SCANCODE_KP_4, 100, 37},
    {SDL_SCANCODE_KP_5, 101, 12},
    {SDL_SCANCODE_KP_6, 102, 39},
    {SDL_SCANCODE_KP_7, 103, 36},
    {SDL_SCANCODE_KP_8, 104, 38},
    {SDL_SCANCODE_KP_9, 105, 33},
    {SDL_SCANCODE_KP_MULTIPLY, 106, 0},
    {SDL_SCANCODE_KP_PLUS, 107, 0},
    {SDL_SCANCODE_KP_MINUS, 109, 0},
    {SDL_SCANCODE_KP_PERIOD, 110, 46},
    {SDL_SCANCODE_KP_DIVIDE, 111, 0},
    {SDL_SCANCODE_KP_ENTER, 13, 0},
    {SDL_SCANCODE_SEMICOLON, 186, 0},
    {SDL_SCANCODE_EQUALS, 187, 0},
    {SDL_SCANCODE_COMMA, 188, 0},
    {SDL_SCANCODE_MINUS, 189, 0},
    {SDL_SCANCODE_PERIOD, 190, 0},
    {SDL_SCANCODE_SLASH, 191, 0},
    {SDL_SCANCODE_GRAVE, 192, 0},
    {SDL_SCANCODE_LEFTBRACKET, 219, 0},
    {SDL_SCANCODE_BACKSLASH, 220, 0},
    {SDL_SCANCODE_RIGHTBRACKET, 221, 0},
    {SDL_SCANCODE_APOSTROPHE, 222, 0},
    {SDL_SCANCODE_NONUSBACKSLASH, 226, 0},
    {SDL_SCANCODE_INTERNATIONAL1, 193, 0},
};

// Letters, digits and function keys come in runs, both in SDL's numbering and in ours.
uint16_t KeyFromRuns(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<uint16_t>('A' + scancode - SDL_SCANCODE_A);
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<uint16_t>('1' + scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return '0';
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<uint16_t>(112 + scancode - SDL_SCANCODE_F1);
    return 0;
}

}  // namespace

uint16_t VirtualKeyFromScancode(int scancode, bool numLock) {
    if (const uint16_t key = KeyFromRuns(scancode)) return key;
    for (const KeyRow& row : kKeys) {
        if (row.scancode != scancode) continue;
        return (!numLock && row.keyNumLockOff) ? row.keyNumLockOff : row.key;
    }
    return 0;
}

}  // namespace platform

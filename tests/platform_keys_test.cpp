/*
 * Checks VirtualKeyFromScancode, which turns the scancode of a physical key into the game's key
 * code. On the keypad the result depends on whether NumLock is on.
 */
#include <gtest/gtest.h>

#include "platform/keys.h"

// Scancodes are USB HID usage numbers, the numbering SDL uses for physical keys.
TEST(VirtualKeyFromScancode, MapsTheUsLayoutAndTheKeypadBothWays) {
    // Letters and digits give their upper-case character codes, so A is 65 and 1 is 49. Left and
    // right modifiers share one code: Left Ctrl (224) and Right Ctrl (228) both give 17.
    struct Case {
        const char* key;
        int scancode;
        uint16_t numLockOn, numLockOff;
    } cases[] = {
        {"A", 4, 65, 65},
        {"Z", 29, 90, 90},
        {"1", 30, 49, 49},
        {"0", 39, 48, 48},
        {"Enter", 40, 13, 13},
        {"Escape", 41, 27, 27},
        {"Backspace", 42, 8, 8},
        {"Tab", 43, 9, 9},
        {"Space", 44, 32, 32},
        {"F1", 58, 112, 112},
        {"F12", 69, 123, 123},
        {"Insert", 73, 45, 45},
        {"Home", 74, 36, 36},
        {"Page Up", 75, 33, 33},
        {"Delete", 76, 46, 46},
        {"End", 77, 35, 35},
        {"Page Down", 78, 34, 34},
        {"Right", 79, 39, 39},
        {"Left", 80, 37, 37},
        {"Down", 81, 40, 40},
        {"Up", 82, 38, 38},
        {"Left Ctrl", 224, 17, 17},
        {"Left Shift", 225, 16, 16},
        {"Left Alt", 226, 18, 18},
        {"Right Ctrl", 228, 17, 17},
        {"Right Shift", 229, 16, 16},
        {"Right Alt", 230, 18, 18},
        // The keypad: digits with NumLock on, the navigation keys with it off.
        {"KP /", 84, 111, 111},
        {"KP *", 85, 106, 106},
        {"KP -", 86, 109, 109},
        {"KP +", 87, 107, 107},
        {"KP Enter", 88, 13, 13},
        {"KP 1", 89, 97, 35},
        {"KP 2", 90, 98, 40},
        {"KP 3", 91, 99, 34},
        {"KP 4", 92, 100, 37},
        {"KP 5", 93, 101, 12},
        {"KP 6", 94, 102, 39},
        {"KP 7", 95, 103, 36},
        {"KP 8", 96, 104, 38},
        {"KP 9", 97, 105, 33},
        {"KP 0", 98, 96, 45},
        {"KP .", 99, 110, 46},
        // Punctuation, as the right-hand seat's layouts 2 and 3 bind it.
        {"-", 45, 189, 189},
        {"=", 46, 187, 187},
        {"[", 47, 219, 219},
        {"]", 48, 221, 221},
        {"\\", 49, 220, 220},
        {";", 51, 186, 186},
        {"'", 52, 222, 222},
        {"`", 53, 192, 192},
        {",", 54, 188, 188},
        {".", 55, 190, 190},
        {"/", 56, 191, 191},
        {"left of Z", 100, 226, 226},
        {"International 1", 135, 193, 193},
        // Keys the game does not know.
        {"Caps Lock", 57, 0, 0},
        {"Num Lock", 83, 0, 0},
        {"unassigned", 0, 0, 0},
        {"past the table", 600, 0, 0},
        {"negative", -1, 0, 0},
    };
    // Every row is checked with NumLock on and off; rows with two equal codes are keys NumLock
    // does not change. Unknown scancodes give 0. This covers 0 itself, negatives and values past
    // the table.
    for (const Case& c : cases) {
        EXPECT_EQ(platform::VirtualKeyFromScancode(c.scancode, true), c.numLockOn) << c.key;
        EXPECT_EQ(platform::VirtualKeyFromScancode(c.scancode, false), c.numLockOff) << c.key;
    }
}

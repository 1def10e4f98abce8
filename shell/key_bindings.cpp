#include "shell/key_bindings.h"

namespace shell {

namespace {

// [action] codes; the eight keys of each set form the same 3 × 3 shape.
constexpr std::array<uint16_t, 8> Seat0Keys{68, 65, 90, 81, 87, 69, 83, 88};  // D A Z Q W E S X
constexpr std::array<std::array<uint16_t, 8>, 4> Seat1Layouts{{
    {102, 100, 97, 103, 104, 105, 101, 98},  // numeric keypad, NumLock on
    {39, 37, 35, 36, 38, 33, 12, 40},        // the same keys with NumLock off
    {221, 187, 191, 80, 192, 219, 186, 226},
    {220, 186, 191, 80, 219, 221, 222, 193},
}};

struct LayoutKey {
    uint16_t key;
    int layout;
};
constexpr std::array<LayoutKey, 12> LayoutKeys{{
    {98, 0},
    {101, 0},
    {104, 0},
    {12, 1},
    {38, 1},
    {40, 1},
    {80, 2},
    {186, 2},
    {191, 2},
    {193, 3},
    {219, 3},
    {222, 3},
}};

}  // namespace

void SetDefaultKeys(match::KeyBindingTable& bindings, int layout, int seat) {
    if (seat == 0) {
        for (int action = 0; action < 8; ++action) bindings[action][0] = Seat0Keys[action];
        return;
    }
    if (layout < 0 || layout > 3) return;
    for (int action = 0; action < 8; ++action) bindings[action][1] = Seat1Layouts[layout][action];
}

match::KeyBindingTable DefaultKeyBindings() {
    match::KeyBindingTable bindings{};
    SetDefaultKeys(bindings, 0, 0);
    SetDefaultKeys(bindings, 0, 1);
    return bindings;
}

int DetectedLayout(uint16_t key) {
    for (const LayoutKey& entry : LayoutKeys)
        if (entry.key == key) return entry.layout;
    return -1;
}

void DetectLayout(match::KeyBindingTable& bindings, uint16_t key, int seat) {
    const int layout = DetectedLayout(key);
    if (layout >= 0) SetDefaultKeys(bindings, layout, seat);
}

}  // namespace shell

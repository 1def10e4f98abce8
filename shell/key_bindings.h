#pragma once
#include <array>
#include <cstdint>

#include "match/match.h"

namespace shell {

// Wherever the sixteen bindings are one sequence (record files, replay files, key configuration)
// they run over seat 0's actions in this order, then seat 1's.
constexpr std::array<int, 8> KeyItemActions{3, 4, 5, 1, 6, 0, 2, 7};

// Seat 0 has one set; seat 1 has four layouts (0 keypad with NumLock on, 1 the same keys with
// NumLock off, 2 and 3 punctuation blocks). A layout outside 0–3 changes nothing for seat 1.
void SetDefaultKeys(match::KeyBindingTable& bindings, int layout, int seat);

// The layout a key reveals during player selection, or −1.
int DetectedLayout(uint16_t key);
// Installs the layout a key reveals, so the right-hand player's first press already works.
void DetectLayout(match::KeyBindingTable& bindings, uint16_t key, int seat);

// The sixteen codes in key item order, and back.
std::array<uint16_t, 16> KeyItems(const match::KeyBindingTable& bindings);
void SetKeyItems(match::KeyBindingTable& bindings, const std::array<uint16_t, 16>& items);

}  // namespace shell

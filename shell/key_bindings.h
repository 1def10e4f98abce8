#pragma once
#include <array>
#include <cstdint>

#include "match/match.h"

namespace shell {

// Seat 0 has one set; seat 1 has four layouts (0 keypad with NumLock on, 1 the same keys with
// NumLock off, 2 and 3 punctuation blocks). A layout outside 0–3 changes nothing for seat 1.
void SetDefaultKeys(match::KeyBindingTable& bindings, int layout, int seat);

// Both seats' defaults: seat 0's set and seat 1's keypad layout.
match::KeyBindingTable DefaultKeyBindings();

// The layout a key reveals during player selection, or −1.
int DetectedLayout(uint16_t key);
// Installs the layout a key reveals, so the right-hand player's first press already works.
void DetectLayout(match::KeyBindingTable& bindings, uint16_t key, int seat);

}  // namespace shell

#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/game.h"

namespace shell {

// What the action's key does, as the key configuration screen labels its row.
std::string_view ActionCaption(int action);

// The text the key configuration screen shows for a key: the keypad and arrow keys by name,
// every other key as the character of its code's low byte in the Shift-JIS single-byte range, so
// 65 shows "A" and VK_OEM_1 (186) the half-width katakana "ｺ".
std::string KeyName(uint16_t code);

// "キーカスタマイズ": all sixteen bindings on one screen, seat 0's keys on the left and seat 1's
// on the right of each action's caption. Nothing changes until the edits are stored with Enter.
void OpenKeyConfig(Game& g);
// Space steps on, Enter stores, Escape discards; any other key is bound to the cursor's item.
void KeyConfigKeys(Game& g, uint16_t key);
// One drawn frame: over each seat's column, the gamepad that plays it; then the menu.
void KeyConfigFrame(Game& g);

}  // namespace shell

#pragma once
#include <cstdint>
#include <string>

#include "platform/pad_button.h"

namespace shell {

struct Game;

// A gamepad speaks the game's own language: each press becomes the virtual key the seat's player
// would have pressed, so every rule, menu, replay and personal key set works unchanged.
//   In a match (and its pause, quit question and lost-connection scenes): the seat's own bound
//     keys (d-pad or left stick left, right, down: actions 1, 0, 2; A 6, turn; B 7, hard drop;
//     X 3, Y 4, right shoulder 5, the items); Start is Escape (the quit question), Back is Space
//     (the pause).
//   In the two-seat menus (player selection, the computer menu): the seat's own menu keys, up,
//     down and confirm (actions 4, 7, 6); B is Escape.
//   In every other scene: the d-pad gives the arrow keys, A Enter and B Escape.
// 0 where the button means nothing there.
uint16_t PadKey(const Game& g, int seat, platform::PadButton button);

// A pad plugged in for a seat, or pulled out. A pad pulled out during a match pauses it, as its
// player would have to.
void PadPluggedIn(Game& g, int seat, const std::string& name);
void PadPulledOut(Game& g, int seat);

}  // namespace shell

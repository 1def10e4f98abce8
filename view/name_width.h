#pragma once
#include <string_view>

#include "view/fitted_text.h"
#include "view/screen.h"

namespace view {

// How wide a seat's name may be on the match screen before it runs into something. Under the
// first arrangement seat 0's name runs from x 10 to the score strip at 120 and seat 1's from 530
// to the screen's edge; under the second both share the middle column, seat 0's from 218 to its
// middle and seat 1's from there to 424.
int HudNameRoom(bool secondArrangement);

// A seat's name in the HUD face, shrunk where it would not fit its room.
FittedText FitHudName(Screen& screen, std::string_view name, bool secondArrangement);

// A player name's width in pixels as the HUD writes it. The rules' seat layout ends the right
// seat's name at x 424 under the second arrangement with it (the only name they measure); the
// shell's match events answer NameTextWidth with this, so the name really ends there.
int NameTextWidth(Screen& screen, std::string_view name);

}  // namespace view

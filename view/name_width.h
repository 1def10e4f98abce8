#pragma once
#include <string_view>

#include "view/screen.h"

namespace view {

// A player name's width in pixels as the HUD writes it. The rules' seat layout ends the right
// seat's name at x 424 under the second arrangement with it; the shell's match events answer
// NameTextWidth with this, so the name really ends there.
int NameTextWidth(Screen& screen, std::string_view name);

}  // namespace view

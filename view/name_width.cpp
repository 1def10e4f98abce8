/*
 * Fits seat names in the HUD face to each arrangement's room, shrinking names that would overrun.
 */
#include "view/name_width.h"

#include "view/hud.h"

namespace view {

int HudNameRoom(bool secondArrangement) {
    return secondArrangement ? 102 : 110;
}

FittedText FitHudName(Screen& screen, std::string_view name, bool secondArrangement) {
    platform::Canvas canvas = HudCanvas(screen);
    return FitText(canvas, name, HudNameRoom(secondArrangement));
}

int NameTextWidth(Screen& screen, std::string_view name) {
    // Always fitted to the second arrangement's 102-pixel room.
    return FitHudName(screen, name, true).width;
}

}  // namespace view

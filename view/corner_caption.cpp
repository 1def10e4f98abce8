/*
 * Erases the strip at the top right back to the screen background, then writes the caption in
 * 12-point HUD text, right-aligned to x 634 and two pixels below the strip's top.
 */
#include "view/corner_caption.h"

#include "view/hud.h"

namespace view {

namespace {

constexpr platform::Rect Strip{420, 0, 640, 19};
constexpr int RightEdge = 634;
constexpr int CaptionSize = 12;

}  // namespace

void DrawCornerCaption(Screen& screen, std::string_view caption) {
    Restore(screen, screen.screenBackground, Strip);
    platform::Canvas canvas = HudCanvas(screen);
    canvas.font.Size = CaptionSize;
    canvas.TextOut(RightEdge - canvas.TextWidth(caption), Strip.top + 2, caption);
}

}  // namespace view

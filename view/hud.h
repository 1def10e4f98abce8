#pragma once
#include <cstdint>

#include "platform/surface.h"
#include "platform/text.h"
#include "view/screen.h"

namespace view {

// Colours written 0xBBGGRR.
constexpr uint32_t Yellow = 0x00FFFF;  // all match text
constexpr uint32_t Red = 0x0000FF;     // a penalty row just raised, the dying well
constexpr uint32_t White = 0xFFFFFF;   // line-clear bars, the dark penalty's light, card text
constexpr uint32_t Black = 0x000000;   // an empty area when no background is shown

// The match text face: Mincho 16, yellow unless told otherwise, clear brush.
inline platform::Font HudFont(uint32_t color = Yellow) { return {"ＭＳ Ｐ明朝", 16, color}; }

inline platform::Canvas HudCanvas(Screen& screen, uint32_t color = Yellow) {
    platform::Canvas canvas = screen.Canvas();
    canvas.font = HudFont(color);
    return canvas;
}

// Copies the same rectangle of a background onto the back surface.
inline void Restore(Screen& screen, const platform::Surface& background, platform::Rect r) {
    screen.Back().Draw(r.left, r.top, r, background, false);
}

// An empty area: the background where backgrounds are shown, black otherwise.
inline void ClearToEmpty(Screen& screen, const platform::Surface& background, platform::Rect r,
                         bool backgroundsOn) {
    if (backgroundsOn)
        Restore(screen, background, r);
    else
        screen.Back().FillRect(r, platform::ColorMatch(Black));
}

}  // namespace view

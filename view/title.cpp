#include "view/title.h"

#include <algorithm>

#include "view/backgrounds.h"

namespace view {

void DrawTitleFrame(Screen& screen, uint8_t optionFlags) {
    if (!screen.display.CanDraw()) return;
    // Once the logo stands, a frame over an untouched screen would draw the very same picture.
    if (screen.TitleAlpha == 255 && screen.Back().Version() == screen.titleShownVersion) {
        screen.display.Flip();
        return;
    }
    LoadBackground(screen, BackgroundTitle, screen.Back(), optionFlags);
    // The alpha is never reset, so the logo stands at once when the title is seen again.
    screen.TitleAlpha = std::min(screen.TitleAlpha + 10, 255);
    platform::DrawPatternAlpha(screen.images.FindImage("text1"), screen.Back(), {80, 200, 560, 280},
                               0, screen.TitleAlpha);
    screen.titleShownVersion = screen.Back().Version();
    screen.display.Flip();
}

}  // namespace view

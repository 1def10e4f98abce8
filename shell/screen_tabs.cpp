/*
 * Draws the pair of page tabs. Each tab's rectangle is filled first, the marked one in the menu
 * screen's pulse colour and the other with colour 0. Both names are then written at size 14, each
 * centred over its own tab.
 */
#include "shell/screen_tabs.h"

#include "shell/menu_screen.h"

namespace shell {

namespace {

constexpr platform::Rect TabRects[2] = {{85, 425, 235, 450}, {405, 425, 555, 450}};
constexpr int TabCentres[2] = {160, 480};
constexpr int TabTextY = 425;

}  // namespace

void TextCentred(platform::Canvas& canvas, std::string_view text, int centreX, int y) {
    if (text.empty()) return;
    // This is centreX minus half the text width, rounded half to even: a width of 41 at centreX
    // 160 gives (640 − 41 − 320) / 2 = 139.5, which rounds to 140.
    canvas.TextOut(RoundHalfEven((640 - canvas.TextWidth(text) + 2 * (centreX - 320)) / 2.0), y,
                   text);
}

void DrawScreenTabs(Game& g, int markedTab, std::string_view firstName,
                    std::string_view secondName) {
    platform::Surface& back = g.Back();
    for (int tab = 0; tab < 2; ++tab) {
        const int32_t colour = tab == markedTab ? g.MenuScreen.Pulse : 0;
        back.FillRect(TabRects[tab], platform::ColorMatch(static_cast<uint32_t>(colour)));
    }
    platform::Canvas canvas(back, g.screen.text);
    canvas.font.Size = 14;
    TextCentred(canvas, firstName, TabCentres[0], TabTextY);
    TextCentred(canvas, secondName, TabCentres[1], TabTextY);
}

}  // namespace shell

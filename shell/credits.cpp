/*
 * Shows the credits screen and returns to the options menu. DrawCreditsScreen paints the
 * background, the title and the six credit lines, then flips the display. After that, CreditsFrame
 * repaints only the pulsing "戻る" bar on each frame and relies on the rest still standing in the
 * back buffer. Space, Return or Escape go back to the options.
 */
#include "shell/credits.h"

#include "platform/keys.h"
#include "platform/text.h"
#include "shell/options_menu.h"
#include "shell/scenes.h"
#include "view/backgrounds.h"

namespace shell {

const std::array<std::string_view, 6> CreditLines{
    "Tessarok X  バージョン 1.1029",
    "ゲームデザイン・プログラム　テサロク開発室",
    "ブロックと背景の絵　テサロク開発室 お絵かき係",
    "効果音　テサロク開発室 音づくり係",
    "たこの思考ルーチン　テサロク開発室 たこ係",
    "遊んでくれて、ほんまにありがとう！",
};

namespace {

// Centres the text on the 640-pixel width and rounds halves to even: a width of 101 gives 269.5,
// which becomes 270, and a width of 103 gives 268.5, which becomes 268.
int CentredX(platform::Canvas& canvas, std::string_view text) {
    return RoundHalfEven((640 - canvas.TextWidth(text)) / 2.0);
}

}  // namespace

void DrawCreditsScreen(Game& g) {
    if (!g.screen.display.CanDraw()) return;
    platform::Surface& back = g.Back();
    back.Fill(0);
    view::LoadBackground(g.screen, view::BackgroundRecord, g.screen.screenBackground,
                         g.OptionFlags());
    back.Draw(0, 0, {0, 0, 640, 480}, g.screen.screenBackground, true);
    platform::Canvas canvas(back, g.screen.text);
    canvas.font.Color = 0xFFFFFF;
    canvas.font.Size = 24;
    canvas.TextOut(CentredX(canvas, "クレジット"), 50, "クレジット");
    canvas.font.Size = 14;
    // The lines are 50 pixels apart from y 130, so the sixth one lands at 380, above the bar at
    // 420.
    for (size_t i = 0; i < CreditLines.size(); ++i)
        canvas.TextOut(CentredX(canvas, CreditLines[i]), 130 + 50 * static_cast<int>(i),
                       CreditLines[i]);
    g.screen.display.Flip();
}

void OpenCredits(Game& g) {
    g.Scene = SceneCredits;
    DrawCreditsScreen(g);
}

void CreditsFrame(Game& g) {
    // While the display cannot draw, the pulse does not advance either.
    if (!g.screen.display.CanDraw()) return;
    TMenuScreen& menu = g.MenuScreen;
    menu.AdvancePulse();
    // The bar's rectangle is refilled with the pulse colour before its text is drawn again, so the
    // earlier frame's text does not show through.
    g.Back().FillRect({245, 420, 395, 445},
                      platform::ColorMatch(static_cast<uint32_t>(menu.Pulse)));
    platform::Canvas canvas(g.Back(), g.screen.text);
    canvas.font.Size = 14;
    canvas.TextOut(CentredX(canvas, "戻る"), 420, "戻る");
    g.screen.display.Flip();
}

void CreditsKey(Game& g, uint16_t key) {
    if (key == platform::VK_SPACE || key == platform::VK_RETURN || key == platform::VK_ESCAPE)
        OpenOptions(g);
}

}  // namespace shell

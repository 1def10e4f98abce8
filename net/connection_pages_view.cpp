/*
 * Draws the connection pages and the "connecting" notice over the menu background, reading
 * everything from a const ConnectionPages and changing none of it. DrawConnectionPages builds one
 * PageLayout per frame and draws in a fixed order: the title, then the current page's body, then
 * the status line, then the three buttons, then the flip. Every PageLayout text helper sets the
 * canvas font's size and colour before it writes. DrawCaption instead uses whatever font the
 * canvas already has, so callers set the font first. ticks drives the pulsing focus colour and the
 * caret blink.
 */
#include "net/connection_pages_view.h"

#include <cmath>
#include <vector>

#include "platform/text.h"
#include "view/backgrounds.h"

namespace net {

namespace {

using Control = ConnectionPages::Control;
using Page = ConnectionPages::Page;

// Colours written 0xBBGGRR, as the menus write them.
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Black = 0x000000;
constexpr uint32_t Grey = 0x808080;
constexpr uint32_t Yellow = 0x00FFFF;
// In 0xBBGGRR, Yellow's 0x00FFFF is full red plus full green. Chosen is the dark grey bar of a row
// picked in a list that lacks the focus.
constexpr uint32_t Chosen = 0x404040;  // a chosen row without the focus

// The focus bar pulses between green 5 and green 250 by 7 a frame, as the menus' cursor bar does.
uint32_t Pulse(int64_t ticks) {
    // The period is 2 × 35 = 70 ticks. step climbs 0…35 and falls back, so green runs from 5 up to
    // 5 + 7×35 = 250. For example, ticks 40 gives phase 40, step 30, green 215, which is 0x00D700.
    // The shift by 8 places the value in the GG byte.
    constexpr int64_t Steps = 35;
    const int64_t phase = ticks % (2 * Steps);
    const int64_t step = phase < Steps ? phase : 2 * Steps - phase;
    return static_cast<uint32_t>((5 + 7 * step) << 8);
}

int Centred(platform::Canvas& canvas, const std::string& text, int centreX) {
    // Subtracts half the text's width and rounds to the nearest pixel. For example, a 100-pixel
    // text centred on 320 starts at x 270.
    return static_cast<int>(std::nearbyint(centreX - canvas.TextWidth(text) / 2.0));
}

// A caption with a keyboard letter marked by '&' ("プレイヤー名(&P):"): drawn without the mark,
// the letter underlined. right: the x the caption ends at.
void DrawCaption(view::Screen& screen, platform::Canvas& canvas, const std::string& caption,
                 int right, int y) {
    const size_t mark = caption.find('&');
    std::string text = caption;
    if (mark != std::string::npos) text.erase(mark, 1);
    const int x = right - canvas.TextWidth(text);
    canvas.TextOut(x, y, text);
    // An '&' at the very end marks no letter, so nothing is underlined. The underline is one pixel
    // high, 2 pixels above the text's bottom, in the current font colour.
    if (mark == std::string::npos || mark >= text.size()) return;
    const int letterX = x + canvas.TextWidth(text.substr(0, mark));
    const int letterWidth = canvas.TextWidth(text.substr(mark, 1));
    const int underline = y + canvas.TextHeight(text) - 2;
    screen.Back().FillRect({letterX, underline, letterX + letterWidth, underline + 1},
                           platform::ColorMatch(canvas.font.Color));
}

struct PageLayout {
    view::Screen& screen;
    platform::Canvas canvas;
    const ConnectionPages& pages;
    int64_t ticks;

    void Fill(platform::Rect r, uint32_t colour) {
        screen.Back().FillRect(r, platform::ColorMatch(colour));
    }
    // A black box with a thin white frame, or a wider one in the focus colour.
    void Box(platform::Rect r, bool focused) {
        // The box is filled whole in the frame colour, then an inner black rect inset by the frame
        // width. This leaves a 1-pixel white edge or a 2-pixel pulsing one.
        const int frame = focused ? 2 : 1;
        Fill(r, focused ? Pulse(ticks) : White);
        Fill({r.left + frame, r.top + frame, r.right - frame, r.bottom - frame}, Black);
    }
    void Text(int x, int y, const std::string& text, uint32_t colour = White, int size = 16) {
        canvas.font.Size = size;
        canvas.font.Color = colour;
        canvas.TextOut(x, y, text);
    }
    void CentredText(int y, const std::string& text, int size, uint32_t colour = White) {
        canvas.font.Size = size;
        canvas.font.Color = colour;
        canvas.TextOut(Centred(canvas, text, 320), y, text);
    }

    // A labelled one-line field; the caret blinks in the focused one.
    void Field(Control field, const std::string& caption, int y, int right) {
        canvas.font.Size = 16;
        canvas.font.Color = White;
        // The caption is right-aligned to end 10 pixels left of the field box.
        DrawCaption(screen, canvas, caption, FieldLeft - 10, y);
        const bool focused = pages.Focus() == field;
        Box({FieldLeft, y - 4, right, y + 24}, focused);
        const std::string& text = pages.FieldText(field);
        Text(FieldLeft + 6, y, text);
        // The caret shows for 30 ticks and hides for 30. It sits one pixel past the end of the
        // typed text.
        if (focused && (ticks / 30) % 2 == 0) {
            const int x = FieldLeft + 7 + canvas.TextWidth(text);
            Fill({x, y, x + 1, y + 20}, White);
        }
    }
    // A row of a list: on a bar when chosen, the bar pulsing when the list has the focus.
    void Row(platform::Rect bar, const std::string& text, bool chosen, bool focused) {
        Fill(bar, chosen ? (focused ? Pulse(ticks) : Chosen) : Black);
        Text(bar.left + 8, bar.top + 2, text);
    }
    void Button(Control button, const std::string& caption, int left) {
        const platform::Rect bar{left, ButtonTop, left + ButtonWidth, ButtonTop + 25};
        const bool focused = pages.Focus() == button;
        // The default button gets the extra 2-pixel white edge. It is the focused button, or
        // "Next" while the focus is on a field or list, since Enter then presses it.
        const bool isDefault = focused || (button == Control::Next && !IsButton(pages.Focus()));
        if (isDefault) Fill({bar.left - 2, bar.top - 2, bar.right + 2, bar.bottom + 2}, White);
        Fill(bar, focused ? Pulse(ticks) : Black);
        canvas.font.Size = 16;
        canvas.font.Color = pages.Enabled(button) ? White : Grey;
        std::string shown = caption;
        if (const size_t mark = shown.find('&'); mark != std::string::npos) shown.erase(mark, 1);
        // DrawCaption right-aligns, so ending the caption at the centre plus half its unmarked
        // width centres it. For example, with left 255 and width 60, right is 255 + 65 + 30 = 350,
        // and the text spans 290…350 around 320.
        const int right = left + ButtonWidth / 2 + canvas.TextWidth(shown) / 2;
        DrawCaption(screen, canvas, caption, right, ButtonTop + 3);
    }
    static bool IsButton(Control c) {
        return c == Control::Back || c == Control::Next || c == Control::Cancel;
    }

    static constexpr int FieldLeft = 235;
    static constexpr int FieldRight = 575;
    static constexpr int ButtonTop = 390;
    static constexpr int ButtonWidth = 130;
};

// The page's question, one sentence a line.
void DrawHeading(PageLayout& layout, const std::string& heading) {
    const std::string stop = "。";
    int y = 95;
    // Each piece ends just after a "。" and is centred 22 pixels below the last, from y 95. Text
    // after the final stop still gets its own line, and an empty heading draws nothing.
    for (size_t start = 0; start < heading.size();) {
        const size_t end = heading.find(stop, start);
        const size_t next = end == std::string::npos ? heading.size() : end + stop.size();
        layout.CentredText(y, heading.substr(start, next - start), 14);
        y += 22;
        start = next;
    }
}

void DrawConnectionTypePage(PageLayout& layout) {
    DrawHeading(layout, "通信方法を選んで下さい。");
    layout.Box({170, 165, 470, 265}, false);
    layout.Row({172, 172, 468, 197}, layout.pages.ConnectionTypeName(), true,
               layout.pages.Focus() == Control::TypeList);
}

void DrawHowToStartPage(PageLayout& layout) {
    DrawHeading(layout, "ゲームの開始方法を指定して下さい。");
    const bool focused = layout.pages.Focus() == Control::StartChoice;
    const char* choices[] = {"新しいゲーム", "既存のゲームに参加する"};
    for (int i = 0; i < 2; ++i) {
        const int top = 180 + 45 * i;
        // Row 0 ("新しいゲーム") is chosen while not joining, and row 1 while joining.
        const bool chosen = layout.pages.Joining() == (i == 1);
        layout.Row({190, top, 450, top + 25}, std::string("　 ") + choices[i], chosen, focused);
        // The choice's mark: a filled square for the chosen one, a frame for the other.
        layout.Fill({200, top + 8, 210, top + 18}, White);
        // The white square is hollowed to a frame by an inner black square, one pixel smaller on
        // each side.
        if (!chosen) layout.Fill({201, top + 9, 209, top + 17}, Black);
    }
}

void DrawNewGamePage(PageLayout& layout) {
    DrawHeading(layout, "新しいゲームを作成します。セッション名とプレイヤー名を入力して下さい。");
    layout.Field(Control::SessionName, "セッション名(&S):", 165, PageLayout::FieldRight);
    layout.Field(Control::PlayerName, "プレイヤー名(&P):", 210, PageLayout::FieldRight);
    // The port field is only 80 pixels wide.
    layout.Field(Control::Port, "ポート番号(&O):", 255, PageLayout::FieldLeft + 80);
    layout.CentredText(305, "参加する人は " + layout.pages.AddressForOthers() + " と入力します",
                       14);
}

void DrawJoinGamePage(PageLayout& layout) {
    DrawHeading(
        layout,
        "既存のゲームに参加します。参加するセッションを選び、プレイヤー名を入力して下さい。");
    layout.Field(Control::Address, "アドレス(&A):", 155, PageLayout::FieldRight);

    // The listing is taken once per frame. A status other than Found, NoAnswer or Asking leaves
    // the box empty.
    const platform::SessionListing listing = layout.pages.Listing();
    // DrawCaption uses the canvas font as it stands, so size and colour are reset here.
    layout.canvas.font.Size = 16;
    layout.canvas.font.Color = White;
    DrawCaption(layout.screen, layout.canvas, "セッション:", PageLayout::FieldLeft - 10, 195);
    layout.Box({PageLayout::FieldLeft, 190, PageLayout::FieldRight, 220}, false);
    using Status = platform::SessionListing::Status;
    if (listing.status == Status::Found)
        layout.Row({PageLayout::FieldLeft + 2, 192, PageLayout::FieldRight - 2, 218},
                   listing.SessionName, true, layout.pages.Focus() == Control::SessionList);
    else if (listing.status == Status::NoAnswer)
        layout.Text(PageLayout::FieldLeft + 8, 195, "セッションのリストを取得できません", Grey, 14);
    else if (listing.status == Status::Asking)
        layout.Text(PageLayout::FieldLeft + 8, 195, "セッションを探しています…", Grey, 14);

    // The grey 14-point status text may have changed the font, so it is set back before the next
    // caption.
    layout.canvas.font.Size = 16;
    layout.canvas.font.Color = White;
    DrawCaption(layout.screen, layout.canvas, "参加者:", PageLayout::FieldLeft - 10, 232);
    layout.Box({PageLayout::FieldLeft, 228, PageLayout::FieldRight, 280}, false);
    int y = 232;
    // Player names stack 23 pixels apart from y 232.
    for (const std::string& name : listing.Players) {
        layout.Text(PageLayout::FieldLeft + 8, y, name);
        y += 23;
    }
    layout.Field(Control::PlayerName, "プレイヤー名(&P):", 300, PageLayout::FieldRight);
}

}  // namespace

void DrawConnectionPages(view::Screen& screen, uint8_t optionFlags, const ConnectionPages& pages,
                         int64_t ticks) {
    // When the display cannot draw, nothing is drawn and nothing is flipped.
    if (!screen.display.CanDraw()) return;
    view::LoadBackground(screen, view::BackgroundMenu, screen.Back(), optionFlags);
    PageLayout layout{screen, screen.Canvas(), pages, ticks};
    layout.CentredText(40, "通信の設定", 24);
    switch (pages.CurrentPage()) {
        case Page::ConnectionType:
            DrawConnectionTypePage(layout);
            break;
        case Page::HowToStart:
            DrawHowToStartPage(layout);
            break;
        case Page::NewGame:
            DrawNewGamePage(layout);
            break;
        case Page::JoinGame:
            DrawJoinGamePage(layout);
            break;
    }
    // The status line is drawn on every page, even when its text is empty.
    layout.CentredText(345, pages.Status(), 14, Yellow);
    layout.Button(Control::Back, "< 戻る(&B)", 105);
    // On the last page the middle button reads "完了".
    layout.Button(Control::Next, pages.IsLastPage() ? "完了" : "次へ >", 255);
    layout.Button(Control::Cancel, "キャンセル", 405);
    screen.display.Flip();
}

void DrawConnectingNotice(view::Screen& screen, uint8_t optionFlags, const std::string& line) {
    if (!screen.display.CanDraw()) return;
    view::LoadBackground(screen, view::BackgroundMenu, screen.Back(), optionFlags);
    platform::Canvas canvas = screen.Canvas();
    // This notice uses its own canvas and sets the whole font itself.
    canvas.font = {"ＭＳ Ｐ明朝", 24, White};
    canvas.TextOut(Centred(canvas, "通信の設定", 320), 40, "通信の設定");
    canvas.font.Size = 16;
    canvas.TextOut(Centred(canvas, line, 320), 230, line);
    screen.display.Flip();
}

}  // namespace net

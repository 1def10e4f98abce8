#include "shell/menu_screen.h"

#include <cmath>

#include "platform/keys.h"
#include "platform/text.h"
#include "shell/game.h"
#include "shell/key_bindings.h"
#include "shell/sound_table.h"
#include "view/backgrounds.h"

namespace shell {

int RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which we never change from to-nearest-even.
    return static_cast<int>(std::nearbyint(value));
}

namespace {

constexpr int ScreenWidth = 640;
constexpr int BarHeight = 25;
constexpr int NarrowBarHeight = 20;  // two-seat rows closer than a full bar

int Centred(platform::Canvas& canvas, const std::string& text, int centreX) {
    return RoundHalfEven((ScreenWidth - canvas.TextWidth(text) + 2 * (centreX - 320)) / 2.0);
}

}  // namespace

platform::Surface& TMenuScreen::Target() {
    if (ToWipeSurface && Owner.WipeSurface) return *Owner.WipeSurface;
    return Owner.Back();
}

void TMenuScreen::PlaySound(const char* name) {
    PlaySoundByName(Owner.sound, Owner.OptionFlags(), name);
}

void TMenuScreen::SetUpMenu(const std::string& title, bool twoSeat, int itemFontSize,
                            int firstCursor, int lastIndex, const std::vector<std::string>& items,
                            int barWidth) {
    RowSpacing = 50;
    Cursor = {firstCursor, 0};
    Confirmed = {false, false};
    SeatShown = {true, true};
    Prompt.clear();
    PerColumn = 8;
    CursorCaptions = false;
    TwoSeat = twoSeat;
    if (lastIndex >= 0 && lastIndex <= 16) {
        for (int i = 0; i <= lastIndex; ++i)
            ItemTexts[i] = i < static_cast<int>(items.size()) ? items[i] : std::string();
    }
    ItemCount = lastIndex + 1;
    for (std::string& caption : Captions) caption.clear();
    MenuTitle = title;
    BarWidth = barWidth;
    Pulse = 0;
    PulseStep = PulseStepSize;
    ItemFontSize = itemFontSize;
    // Up to eight items stand in one centred column; more are centred as two columns.
    if (ItemCount > 8)
        TopY = 270 - RoundHalfEven(ItemCount / 4.0) * 50;
    else
        TopY = 270 - RoundHalfEven(ItemCount / 2.0) * 50;

    view::Screen& screen = Owner.screen;
    view::LoadBackground(screen, view::BackgroundMenu, screen.screenBackground,
                         Owner.OptionFlags());
    Target().Draw(0, 0, {0, 0, 640, 480}, screen.screenBackground, false);
}

void TMenuScreen::AdvancePulse() {
    Pulse += PulseStep;
    if (Pulse < PulseLow || Pulse > PulseHigh) PulseStep = -PulseStep;
}

void TMenuScreen::DrawMenu() {
    if (!Owner.screen.display.CanDraw()) return;
    platform::Surface& target = Target();
    const int left = 320 - RoundHalfEven(BarWidth / 2.0);
    const int right = RoundHalfEven(BarWidth / 2.0) + 320;
    const int height = TwoSeat && RowSpacing < 25 ? NarrowBarHeight : BarHeight;
    AdvancePulse();

    const auto bar = [&](int dx, int row, int32_t colour) {
        const int y = RowY(row);
        target.FillRect({left + dx, y, right + dx, y + height},
                        platform::ColorMatch(static_cast<uint32_t>(colour)));
    };
    // A menu of exactly PerColumn + 1 items is centred as two columns but drawn as one.
    const bool twoColumns = ItemCount - 1 > PerColumn;
    if (TwoSeat) {
        for (int s = 0; s <= Owner.match.LastSeat; ++s) {
            if (!SeatShown[s]) continue;
            const int32_t colour = Confirmed[s] ? PulseHigh : Pulse;
            for (int r = 0; r < ItemCount; ++r) bar(320 * s - 160, r, r == Cursor[s] ? colour : 0);
        }
    } else {
        if (Confirmed[0]) Pulse = PulseHigh;
        for (int r = 0; r < ItemCount; ++r) {
            const int32_t colour = r == Cursor[0] ? Pulse : 0;
            if (!twoColumns)
                bar(0, r, colour);
            else if (r < PerColumn)
                bar(-160, r, colour);
            else
                bar(160, r - PerColumn, colour);
        }
    }

    platform::Canvas canvas(target, Owner.screen.text);
    canvas.font.Color = 0xFFFFFF;
    canvas.font.Size = 24;
    canvas.TextOut(Centred(canvas, MenuTitle, 320), 50, MenuTitle);
    canvas.font.Size = 16;
    canvas.TextOut(Centred(canvas, Prompt, 320), 100, Prompt);
    canvas.font.Size = ItemFontSize;

    const auto text = [&](const std::string& s, int centreX, int row) {
        if (!s.empty()) canvas.TextOut(Centred(canvas, s, centreX), RowY(row), s);
    };
    if (CursorCaptions) {
        for (int s = 0; s < 2; ++s)
            if (Cursor[s] >= 0 && Cursor[s] < static_cast<int>(Captions.size()))
                text(Captions[Cursor[s]], 320, Cursor[s]);
    } else {
        for (int r = 0; r < 8; ++r) text(Captions[r], 320, r);
    }

    for (int r = 0; r < ItemCount && r < static_cast<int>(ItemTexts.size()); ++r) {
        if (TwoSeat) {
            if (SeatShown[0]) text(ItemTexts[r], 160, r);
            if (SeatShown[1]) text(ItemTexts[r], 480, r);
        } else if (!twoColumns) {
            text(ItemTexts[r], 320, r);
        } else if (r < PerColumn) {
            text(ItemTexts[r], 160, r);
        } else {
            text(ItemTexts[r], 480, r - PerColumn);
        }
    }
    if (!ToWipeSurface) Owner.screen.display.Flip();
}

void TMenuScreen::MoveCursors(uint16_t key) {
    JustConfirmed = -1;
    const auto wrap = [this](int s) {
        if (Cursor[s] < 0) Cursor[s] = ItemCount - 1;
        if (Cursor[s] > ItemCount - 1) Cursor[s] = 0;
    };
    if (!TwoSeat) {
        if (key == platform::VK_SPACE || key == platform::VK_RETURN) {
            Confirmed[0] = true;
            PlaySound("define1");
            JustConfirmed = 0;
        } else if (!Confirmed[0] && (key == platform::VK_UP || key == platform::VK_DOWN)) {
            Cursor[0] += key == platform::VK_UP ? -1 : 1;
            PlaySound("select1");
        }
        wrap(0);
        return;
    }

    const match::KeyBindingTable& keys = Owner.match.KeyBindings;
    for (int s = 0; s <= Owner.match.LastSeat; ++s) {
        if (key == keys[match::ActionTurn][s]) {
            if (!Confirmed[s]) {
                Confirmed[s] = true;
                PlaySound(s == 0 ? "define1" : "define2");
                JustConfirmed = s;
            } else {
                Confirmed[s] = false;
            }
        } else if (!Confirmed[s] && (key == keys[match::ActionSwapItem][s] ||
                                     key == keys[match::ActionHardDrop][s])) {
            Cursor[s] += key == keys[match::ActionSwapItem][s] ? -1 : 1;
            PlaySound(s == 0 ? "select1" : "select2");
            RestoreScreen();
        }
        wrap(s);
    }
    // Enter stands for the right-hand player's confirm key whatever layout the keypad is in.
    if (key == platform::VK_RETURN) {
        Confirmed[1] = !Confirmed[1];
        if (Confirmed[1]) {
            PlaySound("define2");
            JustConfirmed = 1;
        }
        SetDefaultKeys(Owner.match.KeyBindings, 1, 1);
    }
}

void TMenuScreen::RestoreScreen() {
    Owner.Back().Draw(0, 0, {0, 0, 640, 480}, Owner.screen.screenBackground, false);
}

void TMenuScreen::RestorePromptLine() {
    Owner.Back().Draw(100, 100, {100, 100, 600, 130}, Owner.screen.screenBackground, false);
}

}  // namespace shell

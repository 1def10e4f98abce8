/*
 * Draws and drives the shared menu. SetUpMenu resets the layout and paints the menu background,
 * MoveCursors turns keys into cursor moves and confirmations, and DrawMenu paints one frame of
 * bars and texts onto the back surface or the wipe surface. DrawMenu keeps a Picture of the last
 * frame with its target and that target's version. When only the pulse differs, it repaints just
 * the pulsing bars and the texts lying on them.
 */
#include "shell/menu_screen.h"

#include <algorithm>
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

// Left x that centres the text on centreX: a 100-pixel text on centreX 160 gives (640 − 100 + 2 ×
// (−160)) / 2 = 110, so it spans 110–210.
int Centred(platform::Canvas& canvas, const std::string& text, int centreX) {
    return RoundHalfEven((ScreenWidth - canvas.TextWidth(text) + 2 * (centreX - 320)) / 2.0);
}

}  // namespace

platform::Surface& TMenuScreen::Target() {
    // The wipe surface is used only when ToWipeSurface is set and the owner has one; otherwise
    // drawing goes to the back surface.
    if (ToWipeSurface && Owner.WipeSurface) return *Owner.WipeSurface;
    return Owner.Back();
}

void TMenuScreen::PlaySound(const char* name) {
    PlaySoundByName(Owner.sound, Owner.OptionFlags(), name);
}

void TMenuScreen::SetUpMenu(const std::string& title, bool twoSeat, int itemFontSize,
                            int firstCursor, int lastIndex, const std::vector<std::string>& items,
                            int barWidth) {
    // Every call resets these fields, so a caller's own RowSpacing, TopY, Prompt or Captions must
    // be set after SetUpMenu returns.
    RowSpacing = 50;
    Cursor = {firstCursor, 0};
    Confirmed = {false, false};
    SeatShown = {true, true};
    Prompt.clear();
    PerColumn = 8;
    CursorCaptions = false;
    TwoSeat = twoSeat;
    // Texts are copied only for lastIndex 0–16, the bounds of ItemTexts. Missing items become
    // empty strings, and slots past lastIndex keep an earlier menu's texts, though they are never
    // drawn.
    if (lastIndex >= 0 && lastIndex <= 16) {
        for (int i = 0; i <= lastIndex; ++i)
            ItemTexts[i] = i < static_cast<int>(items.size()) ? items[i] : std::string();
    }
    // ItemCount follows lastIndex even outside 0–16; a lastIndex of −1 leaves an empty menu.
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
    // The step flips only after the pulse has left the range, so it overshoots by one step: 62720
    // + 1792 = 64512 turns it, and the next frame is 62720 again. At the low end, 1792 drops to 0
    // and climbs back.
    if (Pulse < PulseLow || Pulse > PulseHigh) PulseStep = -PulseStep;
}

TMenuScreen::Picture TMenuScreen::CurrentPicture() const {
    Picture p{Cursor,       Confirmed,  SeatShown, TwoSeat, CursorCaptions,
              ItemCount,    RowSpacing, PerColumn, TopY,    BarWidth,
              ItemFontSize, MenuTitle,  Prompt,    {},      {}};
    std::copy_n(ItemTexts.begin(), p.items.size(), p.items.begin());
    std::copy_n(Captions.begin(), p.captions.size(), p.captions.begin());
    return p;
}

void TMenuScreen::DrawMenu() {
    if (!Owner.screen.display.CanDraw()) return;
    platform::Surface& target = Target();
    AdvancePulse();
    // A confirmed single cursor is held at full green each frame, so its bar stops pulsing.
    if (!TwoSeat && Confirmed[0]) Pulse = PulseHigh;
    // A menu that stands as its last frame left it, on a target nobody else drew on since, differs
    // from that frame only in its pulsing bars: they alone are painted again, with the texts that
    // lie on them. The other texts are not written over themselves once more; a standing menu
    // then costs its pulsing bar and little else.
    Picture picture = CurrentPicture();
    // Any change in texts, cursors or layout, another target, or drawing on the target since (a
    // changed version) forces a full repaint.
    const bool onlyPulse = shown_ && *shown_ == picture && shownTarget_ == &target &&
                           target.Version() == shownVersion_;
    const std::vector<platform::Rect> pulsing = PaintBars(target, onlyPulse);
    WriteTexts(target, onlyPulse ? &pulsing : nullptr);
    shown_ = std::move(picture);
    shownTarget_ = &target;
    shownVersion_ = target.Version();
    // Frames drawn onto the wipe surface are not flipped here.
    if (!ToWipeSurface) Owner.screen.display.Flip();
}

std::vector<platform::Rect> TMenuScreen::PaintBars(platform::Surface& target, bool onlyPulse) {
    // Width 75: round(37.5) = 38, so the bar runs from 282 to 358, centred on 320.
    const int left = 320 - RoundHalfEven(BarWidth / 2.0);
    const int right = RoundHalfEven(BarWidth / 2.0) + 320;
    // Rows closer than a full bar get 20-pixel bars, but only in two-seat mode.
    const int height = TwoSeat && RowSpacing < 25 ? NarrowBarHeight : BarHeight;
    std::vector<platform::Rect> pulsing;
    const auto bar = [&](int dx, int row, int32_t colour, bool pulses) {
        // A partial repaint skips every bar that does not pulse; bars not under a cursor are
        // painted colour 0.
        if (onlyPulse && !pulses) return;
        const int y = RowY(row);
        const platform::Rect r{left + dx, y, right + dx, y + height};
        target.FillRect(r, platform::ColorMatch(static_cast<uint32_t>(colour)));
        if (pulses) pulsing.push_back(r);
    };
    if (TwoSeat) {
        // Seats above LastSeat get no bars.
        for (int s = 0; s <= Owner.match.LastSeat; ++s) {
            if (!SeatShown[s]) continue;
            const int32_t colour = Confirmed[s] ? PulseHigh : Pulse;
            for (int r = 0; r < ItemCount; ++r) {
                const bool cursor = r == Cursor[s];
                // Seat 0's column sits at dx −160 and seat 1's at +160. A confirmed seat's bar
                // stays at PulseHigh and is not counted as pulsing.
                bar(320 * s - 160, r, cursor ? colour : 0, cursor && !Confirmed[s]);
            }
        }
        return pulsing;
    }
    for (int r = 0; r < ItemCount; ++r) {
        const bool cursor = r == Cursor[0];
        const int32_t colour = cursor ? Pulse : 0;
        const bool pulses = cursor && !Confirmed[0];
        // Rows from PerColumn on move to the right column and restart at row 0.
        if (!TwoColumns())
            bar(0, r, colour, pulses);
        else if (r < PerColumn)
            bar(-160, r, colour, pulses);
        else
            bar(160, r - PerColumn, colour, pulses);
    }
    return pulsing;
}

void TMenuScreen::WriteTexts(platform::Surface& target, const std::vector<platform::Rect>* only) {
    platform::Canvas canvas(target, Owner.screen.text);
    canvas.font.Color = 0xFFFFFF;
    // A text centred on centreX at y; with only some bars painted, only if it lies on one.
    const auto text = [&](const std::string& s, int centreX, int y) {
        if (s.empty()) return;
        const int bottom = y + canvas.TextHeight(s);
        const auto across = [&](const platform::Rect& r) { return y < r.bottom && r.top < bottom; };
        // The text is skipped before its width is measured when no painted bar overlaps its rows;
        // it is then written only if it also overlaps one horizontally.
        if (only && std::none_of(only->begin(), only->end(), across)) return;
        const int x = Centred(canvas, s, centreX);
        const int right = x + canvas.TextWidth(s);
        const auto under = [&](const platform::Rect& r) {
            return across(r) && x < r.right && r.left < right;
        };
        if (!only || std::any_of(only->begin(), only->end(), under)) canvas.TextOut(x, y, s);
    };
    canvas.font.Size = 24;
    text(MenuTitle, 320, 50);
    canvas.font.Size = 16;
    text(Prompt, 320, 100);
    canvas.font.Size = ItemFontSize;

    // Each cursor's row shows the caption of that row, centred at 320; two cursors on one row
    // write it twice.
    if (CursorCaptions) {
        for (int s = 0; s < 2; ++s)
            if (Cursor[s] >= 0 && Cursor[s] < static_cast<int>(Captions.size()))
                text(Captions[Cursor[s]], 320, RowY(Cursor[s]));
    } else {
        // Otherwise the first eight captions stand on rows 0–7, whatever the item count.
        for (int r = 0; r < 8; ++r) text(Captions[r], 320, RowY(r));
    }

    for (int r = 0; r < ItemCount && r < static_cast<int>(ItemTexts.size()); ++r) {
        if (TwoSeat) {
            // In two-seat mode each shown seat sees the full item list in its own half.
            if (SeatShown[0]) text(ItemTexts[r], 160, RowY(r));
            if (SeatShown[1]) text(ItemTexts[r], 480, RowY(r));
        } else if (!TwoColumns()) {
            text(ItemTexts[r], 320, RowY(r));
        } else if (r < PerColumn) {
            text(ItemTexts[r], 160, RowY(r));
        } else {
            text(ItemTexts[r], 480, RowY(r - PerColumn));
        }
    }
}

void TMenuScreen::MoveCursors(uint16_t key) {
    // Reset on every key, so it names a seat only for the key that just confirmed it.
    JustConfirmed = -1;
    // Makes the cursor circular: Up from row 0 reaches ItemCount − 1, and Down from the last row
    // reaches 0.
    const auto wrap = [this](int s) {
        if (Cursor[s] < 0) Cursor[s] = ItemCount - 1;
        if (Cursor[s] > ItemCount - 1) Cursor[s] = 0;
    };
    if (!TwoSeat) {
        // Space or Return confirm again even when already confirmed, replaying the sound; arrows
        // are ignored once confirmed.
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
        // The seat's Turn key toggles its confirmation, with a sound only on confirming.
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
            // SwapItem moves the seat's cursor up and HardDrop moves it down.
            Cursor[s] += key == keys[match::ActionSwapItem][s] ? -1 : 1;
            PlaySound(s == 0 ? "select1" : "select2");
            RestoreScreen();
        }
        wrap(s);
    }
    // Enter stands for the right-hand player's confirm key whatever layout the keypad is in.
    if (key == platform::VK_RETURN) {
        // Toggled after the loop, whatever LastSeat is. Seat 1's keys are then reset to layout 1,
        // the keypad keys NumLock off sends.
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
    // Only the prompt's strip from y 100 to 130 is restored, leaving bars and items untouched.
    Owner.Back().Draw(100, 100, {100, 100, 600, 130}, Owner.screen.screenBackground, false);
}

}  // namespace shell

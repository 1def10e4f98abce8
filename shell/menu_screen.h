#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"

namespace shell {

struct Game;

// Menus round to the nearest integer with halves going to the even neighbour (round(3.5) = 4,
// round(2.5) = 2), which decides where several menus sit on screen.
int RoundHalfEven(double value);

// Highlight bar colours, 0xBBGGRR before ColorMatch.
constexpr int32_t PulseLow = 1280;       // green 5
constexpr int32_t PulseHigh = 64000;     // green 250, also the bar of a confirmed seat
constexpr int32_t PulseStepSize = 1792;  // 7 in green per drawn frame

// The one object that draws and drives every menu: a title, a prompt line, up to 17 items in one
// or two columns, captions, and one cursor or one cursor per seat (two-seat mode, where both
// players choose at once with their own keys).
class TMenuScreen {
public:
    explicit TMenuScreen(Game& owner) : Owner(owner) {}

    Game& Owner;
    std::array<int32_t, 2> Cursor{};
    int32_t Pulse = 0;
    std::array<bool, 2> Confirmed{};
    bool TwoSeat = false;
    int32_t PulseStep = PulseStepSize;
    int32_t ItemCount = 0;
    int32_t RowSpacing = 50;
    int32_t PerColumn = 8;  // rows per column in single-cursor mode
    int32_t TopY = 0;
    bool ToWipeSurface = false;   // draw onto the menu wipe's surface and do not flip
    bool CursorCaptions = false;  // show only the captions of the rows the cursors are on
    std::array<bool, 2> SeatShown{true, true};
    std::string MenuTitle;
    int32_t BarWidth = 0;
    std::array<std::string, 17> ItemTexts;
    std::array<std::string, 100> Captions;  // only 0–15 are ever used
    std::string Prompt;
    int32_t JustConfirmed = -1;  // the seat that confirmed with the last key, or −1
    int32_t ItemFontSize = 16;

    // Puts the menu background down and resets everything but the pulse's phase; callers then
    // adjust spacing, rows, prompt and captions as their menu needs.
    void SetUpMenu(const std::string& title, bool twoSeat, int itemFontSize, int firstCursor,
                   int lastIndex, const std::vector<std::string>& items, int barWidth);
    // One drawn frame: bars (the cursor's pulsing), title, prompt, captions and items.
    void DrawMenu();
    // Cursor and confirmation handling for a key, before each menu's own rules.
    void MoveCursors(uint16_t key);
    // Advances the bar colour one frame, bouncing between green 5 and green 250.
    void AdvancePulse();

    // The whole screen background back onto the back surface, so texts of an old row vanish.
    void RestoreScreen();
    // The prompt line (100, 100)–(600, 130) back from the screen background.
    void RestorePromptLine();

    // The y of row r.
    int RowY(int row) const { return TopY + row * RowSpacing; }

private:
    // Everything a drawn frame shows but the pulse: the captions that can stand on a row and the
    // items.
    struct Picture {
        std::array<int32_t, 2> cursor;
        std::array<bool, 2> confirmed, seatShown;
        bool twoSeat, cursorCaptions;
        int32_t itemCount, rowSpacing, perColumn, topY, barWidth, itemFontSize;
        std::string title, prompt;
        std::array<std::string, 17> items, captions;
        bool operator==(const Picture&) const = default;
    };
    Picture CurrentPicture() const;
    // A menu of exactly PerColumn + 1 items is centred as two columns but drawn as one.
    bool TwoColumns() const { return ItemCount - 1 > PerColumn; }
    // The bars, or only the pulsing ones; returns those painted that pulse.
    std::vector<platform::Rect> PaintBars(platform::Surface& target, bool onlyPulse);
    // Title, prompt, captions and items; with only, just those lying on its bars.
    void WriteTexts(platform::Surface& target, const std::vector<platform::Rect>* only);

    platform::Surface& Target();
    void PlaySound(const char* name);

    // The last frame drawn, where, and the target's version right after it.
    std::optional<Picture> shown_;
    const platform::Surface* shownTarget_ = nullptr;
    uint64_t shownVersion_ = 0;
};

}  // namespace shell

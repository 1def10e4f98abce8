#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/keys.h"
#include "shell/key_bindings.h"
#include "shell/menu_screen.h"

namespace {

using shell::TMenuScreen;

std::vector<std::string> Items(int count) {
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i) items.push_back("item" + std::to_string(i));
    return items;
}

bool Played(const platform::HeadlessSound& sound, const std::string& name) {
    for (const auto& entry : sound.Log)
        if (entry.Action == "play" && entry.Name == name) return true;
    return false;
}

TEST(MenuScreen, RoundsHalvesToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.25, 2}, {-0.5, 0}};
    for (auto [value, expected] : cases) EXPECT_EQ(shell::RoundHalfEven(value), expected) << value;
}

TEST(MenuScreen, FirstRowFromTheItemCount) {
    GameFixture f;
    // Up to eight items are centred as one column, more as two (a quarter of the count).
    const std::pair<int, int> cases[] = {{2, 220}, {3, 170}, {5, 170}, {7, 70}, {8, 70},
                                         {9, 170}, {10, 170}, {12, 120}, {17, 70}};
    for (auto [count, topY] : cases) {
        f.game.MenuScreen.SetUpMenu("t", false, 16, 0, count - 1, Items(count), 220);
        EXPECT_EQ(f.game.MenuScreen.TopY, topY) << count << " items";
        EXPECT_EQ(f.game.MenuScreen.ItemCount, count);
    }
}

TEST(MenuScreen, NineItemsStayInOneColumnTenSplitIntoTwo) {
    GameFixture f;
    TMenuScreen& menu = f.game.MenuScreen;
    const uint16_t pulse = platform::ColorMatch(shell::PulseStepSize);  // after one drawn frame
    for (int count : {9, 10}) {
        menu.SetUpMenu("t", false, 16, 0, count - 1, Items(count), 220);
        menu.DrawMenu();
        const int y = menu.TopY + 2;
        const bool twoColumns = count == 10;
        // The cursor's bar is centred on 320 in one column, on 160 in the left of two.
        EXPECT_EQ(f.game.Back().Pixel(300, y) == pulse, !twoColumns) << count;
        EXPECT_EQ(f.game.Back().Pixel(55, y) == pulse, twoColumns) << count;
        // Item 8 is row 8 of the one column, or row 0 of the right column.
        EXPECT_EQ(f.game.Back().Pixel(580, y) == platform::ColorMatch(0), twoColumns) << count;
    }
}

TEST(MenuScreen, PulseBouncesBetweenItsBoundsAndConfirmedIsFullGreen) {
    GameFixture f;
    TMenuScreen& menu = f.game.MenuScreen;
    menu.SetUpMenu("t", false, 16, 0, 2, Items(3), 220);
    int highest = 0, lowest = 1 << 30;
    for (int i = 0; i < 200; ++i) {
        menu.DrawMenu();
        highest = std::max(highest, menu.Pulse);
        lowest = std::min(lowest, menu.Pulse);
    }
    EXPECT_EQ(highest, 36 * shell::PulseStepSize);  // the first value above 64000
    EXPECT_LT(lowest, shell::PulseLow);
    EXPECT_GE(lowest, shell::PulseLow - shell::PulseStepSize);

    menu.Confirmed[0] = true;
    menu.DrawMenu();
    EXPECT_EQ(f.game.Back().Pixel(320, menu.TopY + 2), platform::ColorMatch(shell::PulseHigh));
}

// A standing menu repaints only its pulsing bar and the text on it; what it shows from the rows
// down must equal a menu drawn whole every frame, also after the cursor moves.
TEST(MenuScreen, AStandingMenuPaintsWhatAWholeDrawingWould) {
    GameFixture quick, whole;
    for (GameFixture* f : {&quick, &whole})
        f->game.MenuScreen.SetUpMenu("t", false, 16, 1, 3, Items(4), 220);
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            quick.game.MenuScreen.DrawMenu();
            platform::Surface& back = whole.game.Back();
            back.SetPixel(0, 0, back.Pixel(0, 0));  // someone drew: the whole menu again
            whole.game.MenuScreen.DrawMenu();
        }
    };
    const auto sameRows = [&] {
        const int top = quick.game.MenuScreen.TopY;
        for (int y = top; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                if (quick.game.Back().Pixel(x, y) != whole.game.Back().Pixel(x, y)) return false;
        return true;
    };
    frames(5);
    EXPECT_TRUE(sameRows());
    for (GameFixture* f : {&quick, &whole}) f->game.MenuScreen.MoveCursors(platform::VK_DOWN);
    frames(3);
    EXPECT_TRUE(sameRows());
    EXPECT_EQ(quick.game.Back().Pixel(320, quick.game.MenuScreen.RowY(1) + 2),
              platform::ColorMatch(0));
}

TEST(MenuScreen, SingleCursorWrapsAndAConfirmationHoldsIt) {
    GameFixture f;
    TMenuScreen& menu = f.game.MenuScreen;
    menu.SetUpMenu("t", false, 16, 0, 6, Items(7), 220);
    menu.MoveCursors(platform::VK_UP);
    EXPECT_EQ(menu.Cursor[0], 6);
    menu.MoveCursors(platform::VK_DOWN);
    EXPECT_EQ(menu.Cursor[0], 0);
    EXPECT_TRUE(Played(f.sound, "select1"));

    menu.MoveCursors(platform::VK_SPACE);
    EXPECT_TRUE(menu.Confirmed[0]);
    EXPECT_EQ(menu.JustConfirmed, 0);
    EXPECT_TRUE(Played(f.sound, "define1"));
    menu.MoveCursors(platform::VK_DOWN);
    EXPECT_EQ(menu.Cursor[0], 0);
    EXPECT_EQ(menu.JustConfirmed, -1);
}

TEST(MenuScreen, TwoSeatsMoveWithTheirOwnKeysAndEnterTogglesTheRightSeat) {
    GameFixture f;
    TMenuScreen& menu = f.game.MenuScreen;
    menu.SetUpMenu("t", true, 14, 0, 3, Items(4), 150);
    const auto& keys = f.game.match.KeyBindings;
    menu.MoveCursors(keys[match::ActionHardDrop][0]);  // X: seat 0 down
    menu.MoveCursors(keys[match::ActionSwapItem][1]);  // numpad 8: seat 1 up, wrapping
    EXPECT_EQ(menu.Cursor, (std::array<int32_t, 2>{1, 3}));

    menu.MoveCursors(platform::VK_RETURN);
    EXPECT_TRUE(menu.Confirmed[1]);
    EXPECT_EQ(menu.JustConfirmed, 1);
    EXPECT_TRUE(Played(f.sound, "define2"));
    // Enter also installs the keypad's NumLock-off layout for the right seat.
    EXPECT_EQ(keys[match::ActionSwapItem][1], platform::VK_UP);
    menu.MoveCursors(platform::VK_UP);  // confirmed: the cursor stays
    EXPECT_EQ(menu.Cursor[1], 3);
    menu.MoveCursors(platform::VK_RETURN);
    EXPECT_FALSE(menu.Confirmed[1]);
    EXPECT_EQ(menu.JustConfirmed, -1);

    menu.MoveCursors(keys[match::ActionTurn][0]);  // S confirms seat 0, S again withdraws
    EXPECT_TRUE(menu.Confirmed[0]);
    menu.MoveCursors(keys[match::ActionTurn][0]);
    EXPECT_FALSE(menu.Confirmed[0]);

    // Each seat's bar stands in its own half.
    menu.Confirmed = {true, false};
    menu.DrawMenu();
    EXPECT_EQ(f.game.Back().Pixel(160, menu.RowY(1) + 2), platform::ColorMatch(shell::PulseHigh));
    EXPECT_EQ(f.game.Back().Pixel(480, menu.RowY(3) + 2), platform::ColorMatch(menu.Pulse));
}

}  // namespace

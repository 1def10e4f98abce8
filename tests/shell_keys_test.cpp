/*
 * Checks the default key bindings and how key presses are routed to seats and to replay playback.
 * SetDefaultKeys writes one seat's column of the binding table from a numbered layout.
 * DetectLayout installs whichever layout holds a pressed key. KeyItems and SetKeyItems flatten the
 * table into a list of items and rebuild it. The RouteKey tests press keys through the fixture's
 * window and read each seat's PendingKey.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "match/key_items.h"
#include "shell/key_bindings.h"
#include "shell/scenes.h"

using namespace shell;

TEST(KeyBindings, DefaultsAndLayoutsInKeyItemOrder) {
    match::KeyBindingTable keys{};
    SetDefaultKeys(keys, 0, 0);
    struct Case {
        int layout;
        // Seat 1's key for each action, listed in the order KeyItems gives them, which differs
        // from the actions' own order.
        std::array<uint16_t, 8> seat1Items;  // actions 3, 4, 5, 1, 6, 0, 2, 7
    };
    const Case cases[] = {
        {0, {103, 104, 105, 100, 101, 102, 97, 98}},
        {1, {36, 38, 33, 37, 12, 39, 35, 40}},
        {2, {80, 192, 219, 187, 186, 221, 191, 226}},
        {3, {80, 219, 221, 186, 222, 220, 191, 193}},
    };
    for (const Case& c : cases) {
        SetDefaultKeys(keys, c.layout, 1);
        const auto items = match::KeyItems(keys);
        // Seat 0 was set to layout 0 only once and keeps its letter keys while seat 1's layout
        // changes.
        EXPECT_EQ((std::array<uint16_t, 8>{items[0], items[1], items[2], items[3], items[4],
                                           items[5], items[6], items[7]}),
                  (std::array<uint16_t, 8>{'Q', 'W', 'E', 'A', 'S', 'D', 'Z', 'X'}));
        for (int i = 0; i < 8; ++i) EXPECT_EQ(items[8 + i], c.seat1Items[i]) << c.layout;
    }
    const auto before = keys;
    // An unknown layout number leaves the table untouched.
    SetDefaultKeys(keys, 4, 1);  // no such layout
    EXPECT_EQ(keys, before);
    match::KeyBindingTable copy{};
    // Round trip: a table's items, written back into an empty table, rebuild the same table.
    match::SetKeyItems(copy, match::KeyItems(keys));
    EXPECT_EQ(copy, keys);
}

TEST(KeyBindings, DetectLayoutInstallsTheLayoutTheKeyBelongsTo) {
    match::KeyBindingTable keys{};
    SetDefaultKeys(keys, 0, 1);
    DetectLayout(keys, 38, 1);  // Up: the keypad with NumLock off
    EXPECT_EQ(keys[match::ActionSwapItem][1], 38);
    // 222 appears only in layout 3's list, so seat 1 gets all of layout 3.
    DetectLayout(keys, 222, 1);
    EXPECT_EQ(keys[match::ActionTurn][1], 222);
    DetectLayout(keys, 65, 1);  // unlisted: nothing happens
    EXPECT_EQ(keys[match::ActionTurn][1], 222);
}

TEST(RouteKey, ReachesTheSeatsThatBindIt) {
    GameFixture f;
    f.game.Scene = SceneMatch;
    auto& seats = f.game.match.Seats;
    f.window.FormKeyDown('A');  // seat 0's left
    EXPECT_EQ(seats[0].PendingKey, 'A');
    EXPECT_EQ(seats[1].PendingKey, 0);
    f.window.FormKeyDown(100);  // seat 1's left on the keypad
    EXPECT_EQ(seats[1].PendingKey, 100);

    // Cleared by hand, since the keys above left them set.
    seats[0].PendingKey = seats[1].PendingKey = 0;
    f.window.FormKeyDown('K');  // bound by neither
    EXPECT_EQ(seats[0].PendingKey, 0);
    EXPECT_EQ(seats[1].PendingKey, 0);

    // Space reaches seat 0 even when the computer plays it, through the person at seat 1.
    seats[0].Computer = true;
    // Space reaches seat 0 while the computer holds it only because seat 1 is a person; with both
    // seats played by the computer, it reaches no one.
    f.window.FormKeyDown(32);
    EXPECT_EQ(seats[0].PendingKey, 32);
    seats[0].PendingKey = 0;
    seats[1].Computer = true;
    f.window.FormKeyDown(32);
    EXPECT_EQ(seats[0].PendingKey, 0);

    f.window.FormKeyDown(27);
    EXPECT_EQ(f.game.Scene, SceneQuitQuestion);
}

TEST(RouteKey, PlaybackKeysCycleTheSpeedAndSkip) {
    GameFixture f;
    f.game.Scene = SceneMatch;
    f.game.ReplayPlayback = true;
    std::vector<int> speeds;
    for (int i = 0; i < 3; ++i) {
        // Each press of key 16 steps the playback speed down, wrapping from 0 back to 2.
        f.window.FormKeyDown(16);
        speeds.push_back(f.game.PlaybackSpeed);
    }
    EXPECT_EQ(speeds, (std::vector<int>{2, 1, 0}));
    f.window.FormKeyDown('A');
    // During playback a seat's key is not passed on to the seat.
    EXPECT_EQ(f.game.match.Seats[0].PendingKey, 0);
    f.window.FormKeyDown(32);
    EXPECT_TRUE(f.game.PlaybackSkip);
}

#include <gtest/gtest.h>

#include <sstream>

#include "game_fixture.h"
#include "platform/keys.h"
#include "records/roster.h"
#include "shell/gamepads.h"
#include "shell/headless_match.h"
#include "shell/key_config.h"
#include "shell/main_menu.h"
#include "shell/player_select.h"
#include "shell/scenes.h"

using namespace shell;
using platform::PadButton;

namespace {

constexpr PadButton AllButtons[] = {PadButton::Up,    PadButton::Down, PadButton::Left,
                                    PadButton::Right, PadButton::A,    PadButton::B,
                                    PadButton::X,     PadButton::Y,    PadButton::RightShoulder,
                                    PadButton::Start, PadButton::Back};

// The key each of AllButtons gives a seat in a scene, with the default bindings (seat 0 the
// letters, seat 1 the keypad with NumLock on).
struct Case {
    uint8_t scene;
    int seat;
    std::array<uint16_t, 11> keys;
};

}  // namespace

TEST(PadKey, EachSceneGivesItsKeys) {
    GameFixture f;
    const Case cases[] = {
        // Up Down Left Right A B X Y RB Start Back
        {SceneMatch, 0, {0, 'Z', 'A', 'D', 'S', 'X', 'Q', 'W', 'E', 27, 32}},
        {SceneMatch, 1, {0, 97, 100, 102, 101, 98, 103, 104, 105, 27, 32}},
        {ScenePause, 1, {0, 97, 100, 102, 101, 98, 103, 104, 105, 27, 32}},
        {SceneQuitQuestion, 0, {0, 'Z', 'A', 'D', 'S', 'X', 'Q', 'W', 'E', 27, 32}},
        {ScenePlayerSelect, 0, {'W', 'X', 0, 0, 'S', 27, 0, 0, 0, 0, 0}},
        {ScenePlayerSelect, 1, {104, 98, 0, 0, 101, 27, 0, 0, 0, 0, 0}},
        {SceneComputerMenu, 1, {104, 98, 0, 0, 101, 27, 0, 0, 0, 0, 0}},
        {SceneMainMenu, 1, {38, 40, 37, 39, 13, 27, 0, 0, 0, 0, 0}},
        {SceneTitle, 0, {38, 40, 37, 39, 13, 27, 0, 0, 0, 0, 0}},
        {SceneKeyConfig, 0, {38, 40, 37, 39, 13, 27, 0, 0, 0, 0, 0}},
        {SceneResult, 1, {38, 40, 37, 39, 13, 27, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        f.game.Scene = c.scene;
        for (size_t i = 0; i < std::size(AllButtons); ++i)
            EXPECT_EQ(PadKey(f.game, c.seat, AllButtons[i]), c.keys[i])
                << "scene " << int{c.scene} << ", seat " << c.seat << ", button " << i;
    }
    // A player's own keys come with the pad: the pad follows the bindings.
    f.game.Scene = SceneMatch;
    f.game.match.KeyBindings[match::ActionTurn][0] = 'J';
    EXPECT_EQ(PadKey(f.game, 0, PadButton::A), 'J');
    EXPECT_EQ(PadKey(f.game, 2, PadButton::A), 0);
}

// Two pads choose both seats in player selection, then drive the main menu.
TEST(Pads, TwoPadsChooseTheirSeatsAndDriveTheMenus) {
    GameFixture f;
    f.window.PadAttached(0, "Left pad");
    f.window.PadAttached(1, "Right pad");
    f.Frames(30);
    const auto press = [&f](int seat, PadButton b) {
        f.window.PadPressed(seat, b);
        f.Frames(1);
    };
    press(0, PadButton::A);  // the title
    ASSERT_EQ(f.game.Scene, ScenePlayerSelect);
    press(1, PadButton::Down);
    EXPECT_EQ(f.game.MenuScreen.Cursor, (std::array<int32_t, 2>{0, 1}));
    press(1, PadButton::Up);  // back to "GUEST": the next one is the computer
    press(0, PadButton::A);
    press(1, PadButton::A);
    ASSERT_EQ(f.game.Scene, SceneMainMenu);
    EXPECT_EQ(f.game.match.Seats[0].Name, "GUEST");
    EXPECT_EQ(f.game.match.Seats[1].Name, "GUEST");
    const int cursor = f.game.MenuScreen.Cursor[0];
    press(1, PadButton::Down);
    EXPECT_EQ(f.game.MenuScreen.Cursor[0], cursor + 1);
}

TEST(Pads, APadPulledOutDuringAMatchPausesIt) {
    GameFixture f;
    std::ostringstream err;
    ASSERT_TRUE(SeatHeadlessPlayers(f.game, "idle", "idle", err));
    StartHeadlessMatch(f.game);
    ASSERT_EQ(f.game.Scene, SceneMatch);
    f.window.PadAttached(1, "Pad");
    f.window.PadPressed(1, PadButton::Left);
    EXPECT_EQ(f.game.match.Seats[1].PendingKey, 100);
    f.window.PadDetached(1);
    EXPECT_EQ(f.game.Scene, ScenePause);
    EXPECT_EQ(f.game.PadNames[1], "");
    f.window.PadPressed(0, PadButton::Back);  // Space: on with the match
    f.Frames(1);
    EXPECT_EQ(f.game.Scene, SceneMatch);

    // Watching a replay, or away from a match, a pad may go without stopping anything.
    f.game.ReplayPlayback = true;
    f.window.PadDetached(0);
    EXPECT_EQ(f.game.Scene, SceneMatch);
    f.game.ReplayPlayback = false;
    OpenMainMenu(f.game, ItemStartMatch, false);
    f.window.PadDetached(0);
    EXPECT_EQ(f.game.Scene, SceneMainMenu);
}

// The key configuration screen tells which pad plays which seat, and follows pads coming and
// going while it stands.
TEST(Pads, TheKeyConfigurationShowsEachSeatsPad) {
    GameFixture f;
    OpenKeyConfig(f.game);
    const auto half = [&f](int seat) {
        f.Frames(1);
        std::vector<uint16_t> pixels;
        for (int y = 127; y < 151; ++y)
            for (int x = 320 * seat; x < 320 * seat + 320; ++x)
                pixels.push_back(f.game.Back().Pixel(x, y));
        return pixels;
    };
    const auto noPad = half(1);
    const auto background = [&f] {
        int differing = 0;
        for (int y = 127; y < 151; ++y)
            for (int x = 320; x < 640; ++x)
                differing +=
                    f.game.Back().Pixel(x, y) != f.game.screen.screenBackground.Pixel(x, y);
        return differing;
    };
    EXPECT_GT(background(), 20);  // "パッドなし"
    f.window.PadAttached(1, "A very long name that a pad might well give itself, wider than half");
    EXPECT_NE(half(1), noPad);
    EXPECT_EQ(f.game.PadNames[1],
              "A very long name that a pad might well give itself, wider than half");
    const auto left = half(0);
    f.window.PadDetached(1);
    EXPECT_EQ(half(1), noPad);
    EXPECT_EQ(half(0), left);
}

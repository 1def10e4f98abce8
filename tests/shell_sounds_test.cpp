/*
 * Follows the log kept by the headless sound device through one match and through the options
 * menu; each log entry is an action and a sound name. FirstAt finds where moments fall in the log,
 * so the tests compare positions rather than counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "platform/keys.h"
#include "shell/headless_match.h"
#include "shell/main_menu.h"
#include "shell/options_menu.h"
#include "shell/scenes.h"

using namespace shell;

namespace {

// Where in the log the first entry of this action and name stands, or −1.
int FirstAt(const std::vector<platform::SoundLogEntry>& log, const std::string& action,
            const std::string& name, size_t from = 0) {
    // A linear scan that starts at index from, so a later moment can be searched for only after an
    // earlier one.
    for (size_t i = from; i < log.size(); ++i)
        if (log[i].Action == action && log[i].Name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace

// The sounds a player hears through one match, in the order the moments come.
TEST(GameSounds, OneMatchFromStartUpToGameSet) {
    GameFixture f;
    const auto& log = f.sound.Log;
    EXPECT_EQ(FirstAt(log, "play", "opening"), 0);

    // One life, so the first death ends the match and the frame loop below stops when the scene
    // leaves the match.
    f.game.match.InitialLives = 1;
    // A fixed seed makes the match, and so its sounds, the same on every run.
    f.game.random.RandSeed = 99;
    StartHeadlessMatch(f.game);
    const int intro = FirstAt(log, "play", "MenuScroll1");
    const int start = FirstAt(log, "play", "gamestart");
    ASSERT_EQ(f.game.Scene, SceneMatch);
    EXPECT_GT(start, intro);

    f.window.FormKeyDown('X');  // seat 0's hard drop
    f.Frames(1);
    const int drop = FirstAt(log, "play", "fall1");
    EXPECT_GT(drop, start);

    // At most 40000 frames, so a match that never ends fails the test instead of hanging it.
    for (int i = 0; i < 40000 && f.game.Scene == SceneMatch; ++i) f.Frames(1);
    // Both searches start from the drop, so earlier entries cannot satisfy the order checks.
    const int dead = FirstAt(log, "play", "dead", drop);
    const int gameSet = FirstAt(log, "play", "gameset", drop);
    EXPECT_GT(dead, drop);
    EXPECT_GT(gameSet, dead);
}

TEST(GameSounds, SwitchingSoundEffectsOffStopsTheMenuMusicAtOnce) {
    GameFixture f;
    OpenMainMenu(f.game, 5, true);
    ASSERT_GE(FirstAt(f.sound.Log, "play", "mainmenu"), 0);
    OpenOptions(f.game);
    f.sound.Log.clear();
    f.window.FormKeyDown(platform::VK_DOWN);  // "効果音 ON"
    f.Frames(1);
    f.window.FormKeyDown(platform::VK_RETURN);
    f.Frames(1);
    EXPECT_FALSE(f.game.OptionFlags() & match::OptionSound);
    EXPECT_GE(FirstAt(f.sound.Log, "stop", "mainmenu"), 0);
    // The menu music is stopped and not restarted once the sound option is off.
    EXPECT_EQ(FirstAt(f.sound.Log, "play", "mainmenu"), -1);
}

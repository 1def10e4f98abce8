/*
 * Drives the shell's timing and frame loop through GameFixture. GrantTicks turns a frame's lag
 * into whole ticks and keeps the remainder in the clock it is handed. The window's timer, key and
 * display calls are fed in, and the scene, the clock and the back buffer are checked after
 * f.Frames advances the loop. Keys are queued and acted on once a frame, so only the frame's last
 * key counts. The menu wipe is watched tile by tile on the back surface.
 */
#include <gtest/gtest.h>

#include <set>

#include "game_fixture.h"
#include "shell/menu_wipe.h"
#include "shell/scenes.h"
#include "shell/tick_clock.h"

using namespace shell;

TEST(TickClock, GrantsSixtyTicksASecondAndCapsTheLag) {
    // The clock is passed by reference and keeps the fractional credit between calls, so each case
    // starts it again at 0.
    long double clock = 0;
    EXPECT_EQ(GrantTicks(clock, 17), 1);  // the first frame: the credit starts at 0

    // Steady 16/17 ms frames: grants of 0, 1 or 2 averaging 60 a second.
    clock = 0;
    int ticks = 0, frames = 0, ms = 0;
    std::set<int> grants;
    while (ms < 60000) {
        // Lags of 16, 17 and 17 repeat, 50 ms every three frames or about 16.7 ms a frame, so
        // 60000 ms should earn about 3600 ticks.
        const int lag = frames % 3 == 0 ? 16 : 17;
        const int granted = GrantTicks(clock, lag);
        grants.insert(granted);
        ticks += granted;
        ms += lag;
        ++frames;
    }
    EXPECT_NEAR(ticks, 3600, 2);
    EXPECT_EQ(grants, (std::set<int>{0, 1, 2}));

    // A stall of a second is charged as 100 ms: the next frame gets what a 100 ms lag gives.
    long double stalled = 0, capped = 0;
    // A 1000 ms lag should be cut to 100 ms, so the next grant from each clock must match. 100 +
    // 16 ms at 60 a second is about 6.96 ticks, hence at most 7.
    GrantTicks(stalled, 1000);
    GrantTicks(capped, 100);
    EXPECT_EQ(GrantTicks(stalled, 16), GrantTicks(capped, 16));
    EXPECT_LE(GrantTicks(stalled, 16), 7);
}

TEST(FrameLoop, FrozenSceneIgnoresTimeKeysAndDisplaySwitches) {
    GameFixture f;
    f.game.Scene = SceneFrozen;
    const long double before = f.game.TickClock;
    // The frozen scene must not advance the tick clock, even with a 50 ms lag.
    f.window.OnFrameTimer(50);
    f.window.FormKeyDown(13);
    f.window.ToggleDisplayMode();
    f.window.OnFrameTimer(50);
    EXPECT_EQ(f.game.TickClock, before);
    EXPECT_EQ(f.game.Scene, SceneFrozen);
    // Still full screen after the toggle, which the frozen scene ignores.
    EXPECT_TRUE(f.display.FullScreen());
}

TEST(FrameLoop, OnlyTheLastOfTwoMenuKeysInAFrameIsHandled) {
    GameFixture f;
    f.game.Scene = ScenePause;  // Space resumes, anything else is ignored
    // Space then 'A' in one frame: only 'A' is handled, and the pause ignores it.
    f.window.FormKeyDown(32);
    f.window.FormKeyDown(65);
    f.Frames(1);
    EXPECT_EQ(f.game.Scene, ScenePause);
    f.window.FormKeyDown(65);
    f.window.FormKeyDown(32);
    f.Frames(1);
    EXPECT_EQ(f.game.Scene, SceneMatch);
}

TEST(FrameLoop, TitleGoesOnWithEnterOrSpaceOnly) {
    GameFixture f;
    f.window.FormKeyDown('A');
    f.Frames(1);
    EXPECT_EQ(f.game.Scene, SceneTitle);
    // The seed before the key, replayed below to count the generator calls that leaving the title
    // makes.
    const uint32_t seed = f.game.random.RandSeed;
    f.window.FormKeyDown(32);
    f.Frames(1);
    EXPECT_EQ(f.game.Scene, ScenePlayerSelect);
    // Leaving the title spends exactly one number of the generator.
    platform::RandomGenerator once{seed};
    once.Random(2);
    EXPECT_EQ(f.game.random.RandSeed, once.RandSeed);
}

TEST(DisplayMode, SwitchesOnlyInTheListedScenes) {
    GameFixture f;
    for (int scene = 0; scene < 20; ++scene) {
        f.game.Scene = static_cast<uint8_t>(scene);
        const bool before = f.display.FullScreen();
        f.window.ToggleDisplayMode();
        // The scene numbers in which a toggle changes the display; in every other scene from 0 to
        // 19 it must leave the display as it was.
        const bool listed = std::set<int>{0, 1, 4, 5, 6, 12, 13, 15, 16, 18, 19}.count(scene) > 0;
        EXPECT_EQ(f.display.FullScreen() != before, listed) << "scene " << scene;
    }
}

TEST(MenuWipe, ShowsEveryTileOnceInThirtyTwoFrames) {
    GameFixture f;
    f.game.random.RandSeed = 12345;
    // The back surface starts at 0 and tile colours start at 1, so no tile counts as shown before
    // the wipe reaches it.
    f.game.Back().Fill(0);
    ReturnToMainMenu(f.game);
    // Paint the hidden menu with one colour per tile so each tile's arrival can be seen.
    for (int tile = 0; tile < WipeTiles; ++tile) {
        // Tiles run 16 to a row, each 40 by 40 pixels; tile 17, for example, sits at x 40, y 40.
        const int x = (tile % 16) * 40, y = (tile / 16) * 40;
        f.game.WipeSurface->FillRect({x, y, x + 40, y + 40}, static_cast<uint16_t>(tile + 1));
    }
    ASSERT_EQ(f.game.Scene, SceneMenuWipe);
    std::set<int> shown;
    int frames = 0;
    while (f.game.Scene == SceneMenuWipe && frames < 100) {
        f.Frames(1);
        ++frames;
        std::set<int> now;
        for (int tile = 0; tile < WipeTiles; ++tile)
            if (f.game.Back().Pixel((tile % 16) * 40, (tile / 16) * 40) == tile + 1)
                now.insert(tile);
        // Each frame must reveal exactly six new tiles until all are shown, so the count grows 6,
        // 12, 18 and stops at WipeTiles.
        EXPECT_EQ(now.size(), std::min<size_t>(shown.size() + 6, WipeTiles)) << "frame " << frames;
        shown = now;
    }
    // Thirty-two frames of six tiles each, after which the wipe hands over to the main menu.
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(shown.size(), static_cast<size_t>(WipeTiles));
    EXPECT_EQ(f.game.Scene, SceneMainMenu);
}

/*
 * Exercises the headless display, the headless sound and the voice pool. HeadlessDisplay has a
 * 640×480 back surface. It allows drawing only between Initialize and Finalize, raises
 * OnInitialize on each Initialize and counts flips. HeadlessSound logs play and stop requests
 * against names matched without regard to case. VoicePool picks the voice a new sound takes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/voice_pool.h"
#include "platform_temp_folder.h"

TEST(HeadlessDisplay, InitializeRaisesTheEventAndEnablesDrawing) {
    platform::HeadlessDisplay display;
    int initialized = 0;
    display.OnInitialize = [&] { ++initialized; };
    EXPECT_FALSE(display.CanDraw());
    display.Initialize();
    EXPECT_TRUE(display.CanDraw());
    display.Finalize();
    EXPECT_FALSE(display.CanDraw());
    display.Initialize();
    // OnInitialize fires on every Initialize, including one after Finalize, so a listener runs
    // once per start.
    EXPECT_EQ(initialized, 2);
    display.Flip();
    EXPECT_EQ(display.Flips, 1);
    EXPECT_EQ(display.Back().Width(), 640);
    EXPECT_EQ(display.Back().Height(), 480);
}

// A script's screenshot is the frame last shown, whatever was drawn after it.
TEST(HeadlessDisplay, KeepsTheFrameShownWhereAsked) {
    platform::HeadlessDisplay display;
    // With KeepShownFrame set, ShownFrame keeps what each Flip showed, apart from later drawing on
    // the back surface.
    display.KeepShownFrame = true;
    display.Initialize();
    display.Back().Fill(0x1111);
    display.Flip();
    display.Back().Fill(0x2222);  // the next frame, begun but not shown
    EXPECT_EQ(display.ShownFrame().Pixel(5, 5), 0x1111);
    display.Flip();
    EXPECT_EQ(display.ShownFrame().Pixel(5, 5), 0x2222);
    display.Back().FillRect({0, 0, 1, 1}, 0x3333);
    display.Flip();
    EXPECT_EQ(display.ShownFrame().Pixel(0, 0), 0x3333);
}

TEST(HeadlessSound, LogsPlaysAndStopsByName) {
    TempFolder folder;
    platform::HeadlessSound sound;
    EXPECT_TRUE(sound.AddSound("Rotate", folder.Write("rotate.wav", "RIFF"), false, 1, -200));
    // A file that does not exist is refused and not counted.
    EXPECT_FALSE(sound.AddSound("gone", folder.Path() + "gone.wav", false, 1, -200));
    EXPECT_EQ(sound.SoundCount(), 1);
    EXPECT_EQ(sound.IndexOfSound("ROTATE"), 0);
    EXPECT_EQ(sound.IndexOfSound("gone"), -1);
    sound.PlaySound(sound.IndexOfSound("rotate"));
    sound.PlaySound(sound.IndexOfSound("gone"));  // −1: nothing to play
    sound.StopSound(0);
    // Neither stopping an index past the list nor PlaySound(-1) adds a log entry, so only two
    // entries remain.
    sound.StopSound(5);
    ASSERT_EQ(sound.Log.size(), 2u);
    EXPECT_EQ(sound.Log[0].Action, "play");
    EXPECT_EQ(sound.Log[0].Name, "Rotate");
    EXPECT_EQ(sound.Log[1].Action, "stop");
}

TEST(VoicePool, IdleVoiceThenNewVoiceThenTheOldest) {
    platform::VoicePool pool(2);
    std::vector<bool> busy;
    auto play = [&] {
        // The lambda tells the pool which voices are still sounding. busy is resized only after
        // NextVoice, because the pool may have just added a voice.
        const int voice = pool.NextVoice([&](int v) { return bool(busy[v]); });
        busy.resize(pool.VoiceCount());
        busy[voice] = true;
        return voice;
    };
    EXPECT_EQ(play(), 0);
    EXPECT_EQ(play(), 1);  // voice 0 busy: a second voice is added
    EXPECT_EQ(play(), 0);  // both busy, no more allowed: the oldest restarts
    EXPECT_EQ(play(), 1);
    busy[0] = false;
    EXPECT_EQ(play(), 0);  // the idle voice comes first
    EXPECT_EQ(pool.VoiceCount(), 2);
    // A limit of zero still allows one voice to play.
    EXPECT_EQ(platform::VoicePool(0).MaxPlaying(), 1);
}

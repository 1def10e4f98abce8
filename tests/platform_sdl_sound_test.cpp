#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/sdl_sound.h"
#include "platform_temp_folder.h"

namespace {

void Put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xFF), s += static_cast<char>(v >> 8);
}
void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF), Put16(s, v >> 16);
}

// A tenth of a second of 8-bit mono silence at 8 kHz.
std::string SilentWave() {
    const uint32_t samples = 800;
    std::string s = "RIFF";
    Put32(s, 36 + samples);
    s += "WAVEfmt ";
    Put32(s, 16), Put16(s, 1), Put16(s, 1), Put32(s, 8000), Put32(s, 8000), Put16(s, 1),
        Put16(s, 8);
    s += "data";
    Put32(s, samples);
    return s + std::string(samples, '\x80');
}

}  // namespace

// SDL's dummy audio driver mixes without a sound card, so the real device code runs here too.
TEST(SdlSound, ListsItemsAtOnceAndPlaysWhatWaitedOnceOpened) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    TempFolder folder;
    platform::SdlSound sound;
    ASSERT_TRUE(sound.Initialized());
    EXPECT_TRUE(sound.AddSound("Bomb", folder.Write("bomb.wav", SilentWave()), false, 2, -200));
    EXPECT_TRUE(sound.AddSound("BGM", folder.Write("bgm.wav", SilentWave()), true, 1, -200));
    EXPECT_FALSE(sound.AddSound("gone", folder.Path() + "gone.wav", false, 1, -200));
    EXPECT_FALSE(sound.AddSound("junk", folder.Write("junk.wav", "RIFF...."), false, 1, -200));
    EXPECT_EQ(sound.SoundCount(), 2);
    EXPECT_EQ(sound.IndexOfSound("bgm"), 1);
    EXPECT_EQ(sound.IndexOfSound("gone"), -1);
    // Before the device opens plays wait, and a stop takes back a waiting play.
    sound.PlaySound(0);
    sound.PlaySound(1);
    sound.StopSound(1);
    EXPECT_FALSE(sound.Playing(0));
    sound.Open();
    ASSERT_TRUE(sound.Initialized());
    EXPECT_TRUE(sound.Playing(0));
    EXPECT_FALSE(sound.Playing(1));

    EXPECT_TRUE(sound.AddSound("Late", folder.Write("late.wav", SilentWave()), false, 1, -200));
    EXPECT_FALSE(sound.AddSound("junk", folder.Path() + "junk.wav", false, 1, -200));
    for (int i = 0; i < 4; ++i) sound.PlaySound(sound.IndexOfSound("bomb"));
    sound.PlaySound(1);
    sound.PlaySound(1);
    sound.PlaySound(-1);
    sound.PlaySound(2);
    EXPECT_TRUE(sound.Playing(1) && sound.Playing(2));
    sound.StopSound(0);
    sound.StopSound(7);
    EXPECT_FALSE(sound.Playing(0));
}

// No device: one line of our own on standard error, none of the audio library's probing (ALSA
// without a card complains at length), and the game goes on without sound. Where the machine
// has a card the device opens, silently.
TEST(SdlSound, WithoutADeviceSaysSoInOneLine) {
    for (const char* driver : {"nosuchdriver", "alsa"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        TempFolder folder;
        platform::SdlSound sound;
        EXPECT_TRUE(sound.AddSound("Bomb", folder.Write("bomb.wav", SilentWave()), false, 1, -200));
        sound.PlaySound(0);
        testing::internal::CaptureStderr();
        sound.Open();
        const std::string said = testing::internal::GetCapturedStderr();
        if (sound.Initialized()) {
            EXPECT_EQ(said, "") << driver;
            continue;
        }
        EXPECT_EQ(said.rfind("tessarok: no sound device, sound is off", 0), 0u) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(sound.SoundCount(), 0);
        EXPECT_FALSE(sound.AddSound("Bomb", folder.Path() + "bomb.wav", false, 1, -200));
        sound.PlaySound(0);
    }
}

#include <gtest/gtest.h>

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
TEST(SdlSound, PlaysNamedItemsOnTheDummyDevice) {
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
    for (int i = 0; i < 4; ++i) sound.PlaySound(sound.IndexOfSound("bomb"));
    sound.PlaySound(1);
    sound.PlaySound(1);
    sound.PlaySound(-1);
    sound.StopSound(0);
    sound.StopSound(7);
}

/*
 * Checks LoadSoundTable and the play and stop helpers against a headless sound device that logs
 * each call. Before each test the fixture writes two stub wave files to a temporary folder and
 * loads the table from there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform_temp_folder.h"
#include "shell/sound_table.h"

namespace {

// Only two of the 28 files exist: the rest are left out without a word.
class SoundTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("Sounds/vanish1.wav", "RIFF");
        folder.Write("Sounds/mainmenu.wav", "RIFF");
        // Absent files are skipped, so only these two load.
        shell::LoadSoundTable(sound, folder.Path());
    }
    TempFolder folder;
    platform::HeadlessSound sound;
};

TEST_F(SoundTableTest, LoadsOnlyTheFilesThatExist) {
    EXPECT_EQ(sound.SoundCount(), 2);
    EXPECT_GE(sound.IndexOfSound("vanish1"), 0);
    // Lookup ignores case: MAINMENU finds mainmenu.
    EXPECT_GE(sound.IndexOfSound("MAINMENU"), 0);
    EXPECT_LT(sound.IndexOfSound("vanish2"), 0);
}

TEST_F(SoundTableTest, PlayAndStopFollowTheSoundBit) {
    EXPECT_TRUE(shell::PlaySoundByName(sound, 0x10, "Vanish1"));
    // Playing needs bit 4 of the options; without it nothing is logged and false is returned.
    EXPECT_FALSE(shell::PlaySoundByName(sound, 0xEF, "vanish1"));  // bit 4 clear
    EXPECT_FALSE(shell::PlaySoundByName(sound, 0xFF, "vanish2"));  // not loaded
    // With bit 4 clear this stop is skipped, so the first stop in the log comes from the next
    // call.
    shell::StopSoundByName(sound, 0xEF, "mainmenu");
    shell::StopSoundByName(sound, 0x10, "mainmenu");
    // Stops both loaded sounds, which appear in the log as vanish1 then mainmenu.
    shell::StopAllSounds(sound);  // whatever the options
    const std::vector<std::pair<std::string, std::string>> expected{
        {"play", "vanish1"}, {"stop", "mainmenu"}, {"stop", "vanish1"}, {"stop", "mainmenu"}};
    ASSERT_EQ(sound.Log.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sound.Log[i].Action, expected[i].first);
        EXPECT_EQ(sound.Log[i].Name, expected[i].second);
    }
}

}  // namespace

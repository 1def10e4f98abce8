#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "match/flow.h"
#include "match/match.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform_temp_folder.h"
#include "shell/options.h"

namespace {

void ExpectDefaults(const shell::Options& o) {
    EXPECT_EQ(o.OptionFlags, 0xB6);
    EXPECT_EQ(o.InitialLives, 3);
    EXPECT_EQ(o.ProStreak, 0);
    EXPECT_FALSE(o.AngryUnlocked);
    EXPECT_FALSE(o.ProUnlocked);
}

TEST(Options, MissingFileGivesDefaults) {
    TempFolder folder;
    ExpectDefaults(shell::LoadOptions(folder.Path()));
}

TEST(Options, SavedOptionsReadBackInThirtyBytes) {
    TempFolder folder;
    shell::Options saved{.OptionFlags = 0x45,
                         .InitialLives = 1,
                         .ProStreak = -7,
                         .AngryUnlocked = true,
                         .ProUnlocked = false};
    ASSERT_TRUE(shell::SaveOptions(folder.Path(), saved));
    const auto bytes = platform::ReadWholeFile(folder.Path() + "Option.dat");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), 30u);
    const shell::Options read = shell::LoadOptions(folder.Path());
    EXPECT_EQ(read.OptionFlags, 0x45);
    EXPECT_EQ(read.InitialLives, 1);
    EXPECT_EQ(read.ProStreak, -7);
    EXPECT_TRUE(read.AngryUnlocked);
    EXPECT_FALSE(read.ProUnlocked);
}

// Built from the layout: reserved bytes are junk, ProStreak sits unaligned at 5, and a longer
// file is read for its first 30 bytes.
TEST(Options, HandMadeFileIsReadByTheLayout) {
    TempFolder folder;
    std::string file(32, '\xEE');
    file[4] = '\x13';                            // OptionFlags
    file.replace(5, 4, "\x04\x03\x02\x01", 4);   // ProStreak 0x01020304
    file[9] = 1;                                 // AngryUnlocked
    file[10] = 0;                                // ProUnlocked
    file.replace(14, 4, "\x05\x00\x00\x00", 4);  // InitialLives 5
    folder.Write("Option.dat", file);

    const shell::Options o = shell::LoadOptions(folder.Path());
    EXPECT_EQ(o.OptionFlags, 0x13);
    EXPECT_EQ(o.ProStreak, 0x01020304);
    EXPECT_TRUE(o.AngryUnlocked);
    EXPECT_FALSE(o.ProUnlocked);
    EXPECT_EQ(o.InitialLives, 5);
    // Five lives are shown as three and become three at the next press.
    EXPECT_EQ(shell::LivesCaption(o.InitialLives), "ゆとりのテサロク(命3つ)");
    EXPECT_EQ(shell::NextInitialLives(o.InitialLives), 3);
}

// The old 26-byte layout and any truncated file are not read: all zeros would otherwise give
// OptionFlags 0 and no lives.
TEST(Options, ShortFilesGiveDefaults) {
    for (size_t size : {0, 10, 26, 29}) {
        TempFolder folder;
        folder.Write("Option.dat", std::string(size, '\0'));
        SCOPED_TRACE(size);
        ExpectDefaults(shell::LoadOptions(folder.Path()));
    }
}

// A count of starting lives outside 1 … 99 can only be damage: it plays as the default 3.
TEST(Options, StartingLivesOutsideOneToNinetyNineReadAsThree) {
    const struct {
        int32_t stored, read;
    } cases[] = {{1, 1}, {5, 5}, {99, 99}, {0, 3}, {-1, 3}, {100, 3}, {INT32_MAX, 3}};
    for (const auto& c : cases) {
        TempFolder folder;
        ASSERT_TRUE(shell::SaveOptions(folder.Path(), {.InitialLives = c.stored}));
        EXPECT_EQ(shell::LoadOptions(folder.Path()).InitialLives, c.read) << c.stored;
    }
}

// The largest streak a file can hold still takes one more unhurt win over the professional.
TEST(Options, ALongestStreakStillCountsTheNextWin) {
    TempFolder folder;
    ASSERT_TRUE(shell::SaveOptions(folder.Path(), {.ProStreak = INT32_MAX}));
    const shell::Options o = shell::LoadOptions(folder.Path());
    match::UnlockProgress progress{o.ProUnlocked, o.AngryUnlocked, o.ProStreak};

    platform::RandomGenerator random;
    match::Match m{random};
    m.Seats[1].Computer = true;
    m.Seats[1].ComputerLevel = 2;
    m.WinnerSeat = 0;
    m.LoserSeat = 1;
    m.LastScores[0].Unhurt = 1;
    EXPECT_TRUE(match::ApplyUnlocks(m, progress).saveOptions);
    EXPECT_TRUE(progress.AngryUnlocked);
    EXPECT_GT(progress.ProStreak, 1);
}

// Only the layout's 30 bytes are read, however large the file: a huge file costs no time and no
// memory.
TEST(Options, AHugeFileIsReadForItsFirstThirtyBytes) {
    TempFolder folder;
    ASSERT_TRUE(shell::SaveOptions(folder.Path(), {.OptionFlags = 0x13, .InitialLives = 2}));
    std::filesystem::resize_file(folder.Path() + "Option.dat", HugeFileSize);
    const shell::Options o = shell::LoadOptions(folder.Path());
    EXPECT_EQ(o.OptionFlags, 0x13);
    EXPECT_EQ(o.InitialLives, 2);
}

TEST(Options, CaptionsFollowTheBits) {
    struct Case {
        uint8_t flags;
        int bit;
        std::string_view caption;
    };
    const Case cases[] = {
        {0x01, 0, "バグあり"},
        {0xB6, 0, "バグなし"},
        {0xB6, 1, ""},
        {0xB6, 2, "リプレイ ON"},
        {0x00, 2, "リプレイ OFF"},
        {0x00, 4, "効果音 OFF"},
        {0xB6, 5, "背景 ON"},
        {0x40, 6, "画面配置 ２"},
        {0xB6, 6, "画面配置 １"},
        {0xB6, 7, "テサロクXルール追加"},
        {0x00, 7, "オリジナルルールのみ"},
    };
    for (const Case& c : cases) EXPECT_EQ(shell::OptionCaption(c.flags, c.bit), c.caption);
    EXPECT_EQ(shell::LivesCaption(2), "昼休みのテサロク(命2つ)");
    EXPECT_EQ(shell::LivesCaption(1), "急ぎのテサロク(命1つ)");
    EXPECT_EQ(shell::NextInitialLives(3), 2);
    EXPECT_EQ(shell::NextInitialLives(2), 1);
    EXPECT_EQ(shell::NextInitialLives(1), 3);
}

}  // namespace

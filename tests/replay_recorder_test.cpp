// Recording and playback inside a whole headless game: file names and folders, when events are
// written, check marking, the settings playback must give back, and the playback speeds.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#include "game_fixture.h"
#include "match/summary.h"
#include "platform/keys.h"
#include "platform_temp_folder.h"
#include "records/replay_recorder.h"
#include "replay_events.h"
#include "shell/headless_match.h"
#include "shell/match_scenes.h"
#include "shell/menu_wipe.h"
#include "shell/replay_playback.h"
#include "shell/playback_speed.h"
#include "shell/scenes.h"
#include "shell/seat_summary.h"

using namespace shell;

namespace {

constexpr double Dec8_2026 = 46364;  // days since 1899-12-30

struct ReplayGame : GameFixture {
    TempFolder temp;
    ReplayGame() { game.DataFolder = temp.Path(); }

    // Seats two players and starts a match that records into `path` (the dated folder if empty).
    void StartRecordedMatch(const std::string& p0, const std::string& p1, uint32_t seed,
                            const std::string& path) {
        std::ostringstream err;
        ASSERT_TRUE(SeatHeadlessPlayers(game, p0, p1, err)) << err.str();
        game.match.OptionFlags |= match::OptionReplay;
        game.Recorder.forcedPath = path;
        game.random.RandSeed = seed;
        StartHeadlessMatch(game);
    }
    std::vector<uint8_t> Bytes(const std::string& path) {
        return platform::ReadWholeFile(path).value_or(std::vector<uint8_t>{});
    }
};

}  // namespace

TEST(ReplayNames, DateFolderAndRunningNumber) {
    EXPECT_EQ(records::ReplayDateFolder(Dec8_2026), "26年12 月 8 日");
    EXPECT_EQ(records::ReplayFileName(3), "Replay1.1029(003).rpl");
    EXPECT_EQ(records::ReplayFileName(100), "Replay1.1029(100).rpl");
}

TEST(ReplayRecorder, NumbersFilesInTheDatedFolderAndStopsAfterAHundred) {
    ReplayGame f;
    const std::string folder = f.temp.Path() + "Replay/26年12 月 8 日/";
    f.temp.Write("Replay/26年12 月 8 日/Replay1.1029(001).rpl", "old");
    f.temp.Write("Replay/26年12 月 8 日/Replay1.1029(002).rpl", "old");
    records::BeginReplayFile(f.game.Recorder, f.game.match, f.game.DataFolder, Dec8_2026);
    EXPECT_EQ(f.game.Recorder.replayPath, folder + "Replay1.1029(003).rpl");
    EXPECT_EQ(f.Bytes(f.game.Recorder.replayPath).size(), 820u);
    // The counter lives for the whole run: the next match takes the next number.
    records::BeginReplayFile(f.game.Recorder, f.game.match, f.game.DataFolder, Dec8_2026);
    EXPECT_EQ(f.game.Recorder.replayPath, folder + "Replay1.1029(004).rpl");

    // Every name up to (100) taken: (101) is formed, written over, and recording switches off.
    f.game.Recorder.replayFileCounter = 99;
    f.temp.Write("Replay/26年12 月 8 日/Replay1.1029(100).rpl", "old");
    f.temp.Write("Replay/26年12 月 8 日/Replay1.1029(101).rpl", "old");
    f.game.match.OptionFlags |= match::OptionReplay;
    records::BeginReplayFile(f.game.Recorder, f.game.match, f.game.DataFolder, Dec8_2026);
    EXPECT_EQ(f.game.Recorder.replayPath, folder + "Replay1.1029(101).rpl");
    EXPECT_EQ(f.Bytes(f.game.Recorder.replayPath).size(), 820u);
    EXPECT_FALSE(f.game.match.OptionFlags & match::OptionReplay);
}

TEST(ReplayRecorder, BuffersEventsAndWritesThemInBatches) {
    ReplayGame f;
    const std::string path = f.temp.Path() + "m.rpl";
    f.StartRecordedMatch("idle", "idle", 5, path);
    auto& seat0 = f.game.match.Seats[0];
    auto tick = [&](uint16_t key) {
        seat0.PendingKey = key;
        MatchTick(f.game);
    };
    tick('A');  // tick 1: buffered
    for (int i = 0; i < 58; ++i) tick(0);
    tick('D');  // tick 60: not more than 60 ticks since tick 0
    EXPECT_EQ(f.Bytes(path).size(), 820u);
    EXPECT_EQ(f.game.Recorder.pendingEvents.size(), 2u);
    tick('D');  // tick 61: 0 + 60 < 61, all three written
    EXPECT_EQ(f.Bytes(path).size(), 820u + 3 * 8);
    EXPECT_TRUE(f.game.Recorder.pendingEvents.empty());
    // 31 events fill the buffer whatever the time.
    for (int i = 0; i < 31; ++i) tick('A');
    EXPECT_EQ(f.Bytes(path).size(), 820u + 34 * 8);

    // The quit question answered with a resume writes what is buffered.
    tick('A');
    f.game.Scene = SceneQuitQuestion;
    QuitQuestionKey(f.game, platform::VK_LEFT);
    EXPECT_EQ(f.game.Scene, SceneMatch);
    auto file = records::ReadReplayFile(f.Bytes(path));
    const auto events = TakeAllEvents(file.events);
    ASSERT_EQ(events.size(), 35u);
    EXPECT_EQ(events[0], (records::ReplayEvent{1, {'A', 0}}));
    EXPECT_EQ(events[1].tick, 60u);
    EXPECT_EQ(events[34].tick, 93u);
}

TEST(ReplayRecorder, FlushWritesNothingWhenTheFileIsGone) {
    ReplayGame f;
    const std::string path = f.temp.Path() + "gone.rpl";
    f.StartRecordedMatch("idle", "idle", 5, path);
    platform::DeleteFile(path);
    f.game.match.Seats[0].PendingKey = 'A';
    MatchTick(f.game);
    records::FlushReplayEvents(f.game.Recorder);
    EXPECT_FALSE(platform::FileExists(path));
    EXPECT_TRUE(f.game.Recorder.pendingEvents.empty());
}

TEST(ReplayRecorder, CheckMarkingRenamesAndLaterEventsFollow) {
    ReplayGame f;
    const std::string folder = f.temp.Path() + "Replay/";
    const std::string path = folder + "Replay1.1029(003).rpl";
    platform::CreateFolder(folder);
    f.StartRecordedMatch("idle", "idle", 5, path);
    f.game.match.Seats[0].PendingKey = '1';
    MatchTick(f.game);  // the digit key reaches seat 0 and renames the file
    const std::string checked = folder + "Check1.1029(003).rpl";
    EXPECT_FALSE(platform::FileExists(path));
    EXPECT_EQ(f.game.Recorder.replayPath, checked);
    records::FlushReplayEvents(f.game.Recorder);
    EXPECT_EQ(f.Bytes(checked).size(), 828u);
    // Once renamed there is no "Replay" left in the name to replace.
    EXPECT_EQ(records::MarkReplayForCheck(f.game.Recorder), "");
    f.game.Recorder.replayPath = f.temp.Write("Replay/Replay1.1029(004).rpl", "x");
    EXPECT_EQ(records::MarkReplayForCheck(f.game.Recorder),
              "リプレイファイル名をCheck1.1029(004).rplに変更しました");
}

TEST(ReplayPlayback, RestoresTheViewersSettingsAndWritesNoRecord) {
    ReplayGame f;
    const std::string path = f.temp.Path() + "m.rpl";
    f.StartRecordedMatch("duvor3", "idle", 11, path);
    for (int i = 0; i < 40000 && f.game.Scene == SceneMatch; ++i) MatchTick(f.game);
    ASSERT_EQ(f.game.Scene, SceneEffect);  // game set: the result card

    // The viewer's own settings, different from everything in the file.
    auto& m = f.game.match;
    f.game.computer->Release(m, 0);
    f.game.computer->Seat(m, 1, 2);
    m.Seats[0].Name = "Hanako";
    m.Seats[1].Name = "duvor";
    m.KeyBindings[0][0] = 'L';
    m.OptionFlags |= match::OptionBugs;
    m.InitialLives = 1;
    const auto keys = m.KeyBindings;
    f.temp.Write("PlayerNames.dat", std::string(4096, '\0'));
    f.temp.Write("Hanako", "record bytes");
    const auto before = f.Bytes(f.temp.Path() + "Hanako");

    ASSERT_EQ(PlayReplayFile(f.game, path), "");
    FinishMatchIntro(f.game);
    EXPECT_EQ(m.Seats[0].Name, "duvor");
    EXPECT_TRUE(m.Seats[0].Computer);
    EXPECT_EQ(m.Seats[0].ComputerLevel, 3);
    EXPECT_FALSE(m.Seats[1].Computer);
    EXPECT_FALSE(m.OptionFlags & match::OptionBugs);
    EXPECT_EQ(m.InitialLives, 3);
    f.window.g.PlaybackSpeed = 2;
    for (int i = 0; i < 2400 && f.game.Scene != SceneResult; ++i) f.window.RunFrame(1);
    ASSERT_EQ(f.game.Scene, SceneResult);
    ResultKey(f.game, platform::VK_RETURN);

    EXPECT_FALSE(f.game.ReplayPlayback);
    EXPECT_EQ(m.Seats[0].Name, "Hanako");
    EXPECT_EQ(m.Seats[1].Name, "duvor");
    EXPECT_FALSE(m.Seats[0].Computer);
    EXPECT_TRUE(m.Seats[1].Computer);
    EXPECT_EQ(m.Seats[1].ComputerLevel, 2);
    EXPECT_EQ(m.KeyBindings, keys);
    EXPECT_TRUE(m.OptionFlags & match::OptionBugs);
    EXPECT_EQ(m.InitialLives, 1);
    EXPECT_EQ(f.Bytes(f.temp.Path() + "Hanako"), before);
    EXPECT_EQ(f.Bytes(f.temp.Path() + "PlayerNames.dat").size(), 4096u);
    for (const char* name : {"duvor", "NoNAME2", "SaveGUEST1", "SaveGUEST2"})
        EXPECT_FALSE(platform::FileExists(f.temp.Path() + name)) << name;
}

TEST(ReplayPlayback, RefusedFilesLeaveTheGameAsItWas) {
    ReplayGame f;
    f.game.match.Seats[0].Name = "Hanako";
    const std::string empty = f.temp.Write("empty.rpl", "");
    EXPECT_NE(PlayReplayFile(f.game, empty).find("このファイルは"), std::string::npos);
    EXPECT_NE(PlayReplayFile(f.game, f.temp.Path() + "missing.rpl"), "");
    EXPECT_FALSE(f.game.ReplayPlayback);
    EXPECT_NE(f.game.Scene, SceneMatch);
    EXPECT_EQ(f.game.match.Seats[0].Name, "Hanako");
}

// A damaged header still seats players the game has: a strength the computer opponent lacks plays
// as the nearest it has, a lives count outside 1 … 99 as 3, so the match exists and ends;
// a count inside it plays as recorded.
TEST(ReplayPlayback, ADamagedHeaderPlaysWithinTheGamesRanges) {
    const struct {
        int32_t level, lives, playedLevel, playedLives;
    } cases[] = {{9, 7, 3, 7}, {-4, 0, 0, 3}, {2, 1, 2, 1}, {1, 100, 1, 3}};
    for (const auto& c : cases) {
        ReplayGame f;
        records::ReplayHeader h;
        h.names = {"duvor", "idle"};
        h.computer = {1, 0};
        h.level = {c.level, 0};
        h.initialLives = c.lives;
        platform::ByteWriter out;
        records::WriteReplayHeader(out, h);
        const std::string path = f.temp.Path() + "damaged.rpl";
        platform::WriteWholeFile(path, out.Bytes());
        ASSERT_EQ(PlayReplayFile(f.game, path), "");
        EXPECT_EQ(f.game.match.Seats[0].ComputerLevel, c.playedLevel) << c.level;
        EXPECT_EQ(f.game.match.InitialLives, c.playedLives) << c.lives;
    }
}

// A file above the stated bound is refused unread, with a message; one at the bound plays.
TEST(ReplayPlayback, AFileLargerThanTheBoundIsRefused) {
    for (const uint64_t size : {records::MaxReplayFileSize, records::MaxReplayFileSize + 1}) {
        ReplayGame f;
        const std::string path = f.temp.Path() + "big.rpl";
        platform::ByteWriter header;
        records::WriteReplayHeader(header, records::ReplayHeader{});
        ASSERT_TRUE(platform::WriteWholeFile(path, header.Bytes()));
        std::filesystem::resize_file(path, size);
        const std::string message = PlayReplayFile(f.game, path);
        if (size > records::MaxReplayFileSize) {
            EXPECT_EQ(message, "このリプレイファイルは大きすぎるので、再生できません。");
            EXPECT_FALSE(f.game.ReplayPlayback);
        } else {
            EXPECT_EQ(message, "");
            EXPECT_TRUE(f.game.ReplayPlayback);
        }
    }
}

TEST(ReplayPlayback, SpeedsAndTheSkip) {
    ReplayGame f;
    const std::string path = f.temp.Path() + "m.rpl";
    f.StartRecordedMatch("idle", "idle", 3, path);
    f.game.match.Seats[0].PendingKey = 'A';
    MatchTick(f.game);
    records::FlushReplayEvents(f.game.Recorder);
    ASSERT_EQ(PlayReplayFile(f.game, path), "");
    FinishMatchIntro(f.game);

    struct Case {
        uint8_t speed;
        uint32_t ticks;
        const char* caption;  // in the screen's corner
    } cases[] = {{0, 1, "再生 ×1"}, {1, 3, "再生 ×3"}, {2, 31, "再生 ×31"}};
    for (const Case& c : cases) {
        f.game.PlaybackSpeed = c.speed;
        const uint32_t start = f.game.Playback.tickCounter;
        f.window.RunFrame(1);
        EXPECT_EQ(f.game.Playback.tickCounter - start, c.ticks) << int{c.speed};
        EXPECT_EQ(PlaybackSpeedCaption(f.game), c.caption);
    }
    // The only key is long played: with people in both seats the skip gives up at once.
    f.game.PlaybackSpeed = 0;
    f.window.FormKeyDown(platform::VK_SPACE);
    EXPECT_TRUE(f.game.PlaybackSkip);
    uint32_t start = f.game.Playback.tickCounter;
    f.window.RunFrame(1);
    EXPECT_EQ(f.game.Playback.tickCounter - start, 1u);
    EXPECT_FALSE(f.game.PlaybackSkip);
    // Shift cycles 0 → 2 → 1 → 0; the seats' keys do nothing.
    for (uint8_t expected : {2, 1, 0}) {
        f.window.FormKeyDown(platform::VK_SHIFT);
        EXPECT_EQ(f.game.PlaybackSpeed, expected);
    }
    f.window.FormKeyDown('A');
    EXPECT_EQ(f.game.match.Seats[0].PendingKey, 0);

    // With the computer seated the skip runs until a life is lost.
    EndReplayPlayback(f.game);
    EXPECT_EQ(PlaybackSpeedCaption(f.game), "");
    f.StartRecordedMatch("duvor3", "idle", 3, path);
    for (int i = 0; i < 10; ++i) MatchTick(f.game);
    records::FlushReplayEvents(f.game.Recorder);
    ASSERT_EQ(PlayReplayFile(f.game, path), "");
    FinishMatchIntro(f.game);
    f.game.PlaybackSkip = true;
    f.window.RunFrame(1);
    EXPECT_FALSE(f.game.PlaybackSkip);
    const int lost = 6 - f.game.match.Seats[0].Lives - f.game.match.Seats[1].Lives;
    EXPECT_EQ(lost, 1);
}

TEST(ReplayPlayback, ScriptedKeysAndAResumePlayBackTheSameMatch) {
    ReplayGame f;
    const std::string path = f.temp.Path() + "m.rpl";
    f.StartRecordedMatch("idle", "duvor1", 99, path);
    // A person at seat 0, two presses in one frame (only the later counts), a quit question
    // answered with a resume, and a pause.
    const std::vector<std::pair<int, std::vector<uint16_t>>> presses{{10, {'A', 'D'}},
                                                                     {5, {'S'}},
                                                                     {3, {'X'}},
                                                                     {20, {platform::VK_ESCAPE}},
                                                                     {2, {'Z'}},
                                                                     {30, {'X'}},
                                                                     {4, {platform::VK_SPACE}},
                                                                     {3, {platform::VK_SPACE}},
                                                                     {6, {'Q'}}};
    for (const auto& [frames, keys] : presses) {
        f.Frames(frames);
        for (uint16_t key : keys) f.window.FormKeyDown(key);
    }
    for (int i = 0; i < 60000 && f.game.Scene != SceneResult; ++i) f.window.RunFrame(1);
    ASSERT_EQ(f.game.Scene, SceneResult);
    const std::string recorded = SeatsJson(f.game.match);

    ASSERT_EQ(PlayReplayFile(f.game, path), "");
    FinishMatchIntro(f.game);
    for (int i = 0; i < 60000 && f.game.Scene != SceneResult; ++i) {
        if (f.game.Scene == ScenePause) f.window.FormKeyDown(platform::VK_SPACE);
        f.window.RunFrame(1);
    }
    ASSERT_EQ(f.game.Scene, SceneResult);
    EXPECT_EQ(SeatsJson(f.game.match), recorded);
}

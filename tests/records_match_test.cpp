#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "match/match.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform_temp_folder.h"
#include "records/match_results.h"
#include "records/personal_keys.h"
#include "records/player_record.h"
#include "records/record_data.h"
#include "records/record_file_name.h"
#include "records/roster.h"
#include "shell/key_bindings.h"

namespace {

using records::PlayerRecord;

class RecordsTest : public ::testing::Test {
protected:
    RecordsTest() {
        shell::SetDefaultKeys(match.KeyBindings, 0, 0);
        shell::SetDefaultKeys(match.KeyBindings, 0, 1);
    }

    // The record stored under a name, read the way the game reads it.
    PlayerRecord Load(const std::string& name, bool* personalKeys = nullptr) {
        match::TPlayer& seat = match.Seats[1];
        const std::string kept = seat.Name;
        seat.Name = name;
        seatRecords[1] = std::make_shared<PlayerRecord>();
        records::LoadData(folder.Path(), match, seatRecords, 1, false);
        PlayerRecord record = *seatRecords[1];
        if (personalKeys) *personalKeys = seat.PersonalKeys;
        seatRecords[1].reset();
        seat.Name = kept;
        return record;
    }

    void EndMatch(const std::string& name0, const std::string& name1, int winner, int lives0,
                  int lives1, bool replay = false) {
        match.Seats[0].Name = name0;
        match.Seats[1].Name = name1;
        match.Seats[0].Lives = lives0;
        match.Seats[1].Lives = lives1;
        match.WinnerSeat = winner;
        match.LoserSeat = 1 - winner;
        records::RecordMatchResults(folder.Path(), match, seatRecords, replay);
    }

    TempFolder folder;
    platform::RandomGenerator random;
    match::Match match{random};
    records::SeatRecords seatRecords;
};

TEST_F(RecordsTest, MatchIsAppendedToBothPlayersFiles) {
    match::TPlayer& s0 = match.Seats[0];
    s0.FourLineClears = 257;  // stored as its low 8 bits
    s0.ThreeLineClears = 3;
    s0.Score = 4321;
    s0.SelfKills = 1;
    s0.LivesGained = 2;
    s0.Kills = 5;
    match.Seats[1].Score = 99;
    EndMatch("太郎", "Hanako", 0, 2, -1);

    const PlayerRecord taro = Load("太郎");
    const PlayerRecord hanako = Load("Hanako");
    EXPECT_EQ(taro.matchCount, 1);
    EXPECT_EQ(hanako.matchCount, 1);
    const records::MatchEntry& t = taro.entries[99];
    const records::MatchEntry& h = hanako.entries[99];
    EXPECT_EQ(t, (records::MatchEntry{"Hanako", 1, 1, 3, 2, t.playedAt, 4321, 1, 2, 5}));
    EXPECT_EQ(h.opponentName, "太郎");
    EXPECT_EQ(h.won, 0);
    EXPECT_EQ(h.livesMargin, -2);
    EXPECT_EQ(h.score, 99);
    EXPECT_GT(t.playedAt, 40000.0);
    EXPECT_EQ(t.playedAt, h.playedAt);  // the pair's identity
    EXPECT_TRUE(taro.entries[98].opponentName.empty());
    EXPECT_EQ(match.Seats[1].Lives, 0);  // a negative counter is settled at 0
    EXPECT_FALSE(seatRecords[0]);
}

// A winner whose counter went below zero counts as 0 lives, on both sides.
TEST_F(RecordsTest, WinnerBelowZeroLivesIsRecordedWithZero) {
    EndMatch("A", "B", 1, 0, -3);
    EXPECT_EQ(Load("A").entries[99].livesMargin, 0);
    EXPECT_EQ(Load("B").entries[99].livesMargin, 0);
}

TEST_F(RecordsTest, SameNameOnBothSeatsAddsTwoEntriesSeatZeroFirst) {
    EndMatch("Ken", "Ken", 1, 0, 3);
    const PlayerRecord ken = Load("Ken");
    EXPECT_EQ(ken.matchCount, 2);
    EXPECT_EQ(ken.entries[98].won, 0);
    EXPECT_EQ(ken.entries[99].won, 1);
}

TEST_F(RecordsTest, UnnamedSeatsAreRecordedAsSaveGuests) {
    EndMatch("", "", 0, 1, 0);
    EXPECT_EQ(match.Seats[0].Name, "SaveGUEST1");
    EXPECT_EQ(match.Seats[1].Name, "SaveGUEST2");
    EXPECT_EQ(Load("SaveGUEST1").entries[99].opponentName, "SaveGUEST2");
    EXPECT_EQ(Load("SaveGUEST2").entries[99].opponentName, "SaveGUEST1");
}

TEST_F(RecordsTest, ReplayPlaybackChangesNoFile) {
    EndMatch("A", "B", 0, 1, 0, true);
    EXPECT_FALSE(platform::FileExists(records::RecordFilePath(folder.Path(), "A")));
    EXPECT_FALSE(platform::FileExists(records::RecordFilePath(folder.Path(), "B")));
}

// After 101 matches the newest 100 are kept: the oldest falls out.
TEST_F(RecordsTest, FullRecordDropsTheOldestEntry) {
    PlayerRecord full;
    full.matchCount = 100;
    for (int i = 0; i < 100; ++i) full.entries[i] = {"B", 0, 0, 0, 0, double(i), i};
    platform::WriteWholeFile(records::RecordFilePath(folder.Path(), "A"),
                             records::WriteRecordFile(full, false));
    EndMatch("A", "B", 0, 1, 0);
    const PlayerRecord a = Load("A");
    EXPECT_EQ(a.matchCount, 101);
    EXPECT_EQ(a.entries[0].score, 1);
    EXPECT_EQ(a.entries[98].score, 99);
    EXPECT_EQ(a.entries[99].won, 1);
}

// A damaged count is read as what a count can be, and the next match cannot take it past the
// largest the file holds.
TEST_F(RecordsTest, MatchCountStaysWithinWhatTheFileHolds) {
    const struct {
        int32_t stored, after;
    } cases[] = {{INT32_MAX, INT32_MAX}, {INT32_MAX - 1, INT32_MAX}, {-5, 1}, {INT32_MIN, 1}};
    for (const auto& c : cases) {
        PlayerRecord stored;
        stored.matchCount = c.stored;
        platform::WriteWholeFile(records::RecordFilePath(folder.Path(), "A"),
                                 records::WriteRecordFile(stored, false));
        EndMatch("A", "B", 0, 1, 0);
        EXPECT_EQ(Load("A").matchCount, c.after) << c.stored;
    }
}

// Both entries of a match are written or neither is: a player's record never names a match its
// opponent's record lacks.
TEST_F(RecordsTest, ARecordThatCannotBeWrittenHoldsBackTheOther) {
    // The second record's temporary file cannot be made where a folder of its name stands.
    std::filesystem::create_directory(records::RecordFilePath(folder.Path(), "B") + ".tmp");
    EndMatch("A", "B", 0, 1, 0);
    EXPECT_FALSE(platform::FileExists(records::RecordFilePath(folder.Path(), "A")));
    EXPECT_FALSE(platform::FileExists(records::RecordFilePath(folder.Path(), "B")));
    EXPECT_FALSE(platform::FileExists(records::RecordFilePath(folder.Path(), "A") + ".tmp"));
}

TEST_F(RecordsTest, RegisterAndDeletePlayers) {
    records::PlayerRoster roster = records::LoadRoster(folder.Path());
    match.Seats[0].PersonalKeys = true;  // left by the previous occupant
    for (int i = 0; i < 13; ++i)
        ASSERT_TRUE(records::RegisterPlayer(folder.Path(), roster, match, seatRecords,
                                            "P" + std::to_string(i)));
    EXPECT_EQ(roster[15], "P12");
    EXPECT_EQ(match.Seats[0].Name, "P12");
    EXPECT_FALSE(records::RegisterPlayer(folder.Path(), roster, match, seatRecords, "full"));
    bool personalKeys = true;
    EXPECT_EQ(Load("P0", &personalKeys).matchCount, 0);
    EXPECT_FALSE(personalKeys);  // a new player does not inherit personal keys
    EXPECT_TRUE(platform::FileExists(records::RecordFilePath(folder.Path(), "P2")));

    records::DeletePlayer(folder.Path(), roster, 5);  // "P2"
    EXPECT_FALSE(platform::FileExists(records::RecordFilePath(folder.Path(), "P2")));
    EXPECT_EQ(roster[5], "P3");
    EXPECT_EQ(roster[14], "P12");
    EXPECT_TRUE(roster[15].empty());
    EXPECT_TRUE(records::RegisterPlayer(folder.Path(), roster, match, seatRecords, "P2"));
    EXPECT_EQ(roster[15], "P2");
}

TEST_F(RecordsTest, PersonalKeysFollowThePlayerToEitherSeat) {
    const match::KeyBindingTable defaults = match.KeyBindings;
    match.Seats[0].Name = "Ken";
    match.Seats[1].Name = "GUEST";
    match::KeyBindingTable edited = defaults;
    edited[match::ActionLeft][0] = 'J';
    edited[match::ActionRight][0] = 'L';
    edited[match::ActionRight][1] = 'M';  // the guest's change is kept without the flag
    ASSERT_TRUE(records::SavePersonalKeys(folder.Path(), match, seatRecords, edited, {true, true}));
    EXPECT_EQ(match.KeyBindings, edited);

    match.KeyBindings = defaults;
    records::ApplyPersonalKeys(folder.Path(), match, seatRecords, defaults);
    EXPECT_EQ(match.KeyBindings[match::ActionLeft][0], 'J');
    EXPECT_EQ(match.KeyBindings[match::ActionRight][0], 'L');
    EXPECT_EQ(match.KeyBindings[match::ActionRight][1], defaults[match::ActionRight][1]);

    // Ken moves to seat 1: his seat-1 slots hold the keys seat 1 had when he saved. The player
    // now in seat 0 has no record and gets the defaults back.
    match.Seats[0].Name = "Nobody";
    match.Seats[1].Name = "Ken";
    records::ApplyPersonalKeys(folder.Path(), match, seatRecords, defaults);
    EXPECT_EQ(match.KeyBindings[match::ActionRight][0], defaults[match::ActionRight][0]);
    EXPECT_EQ(match.KeyBindings[match::ActionRight][1], 'M');
}

TEST_F(RecordsTest, RecordOperationsNeedAnAllocatedRecord) {
    match.Seats[0].Name = "A";
    EXPECT_FALSE(records::LoadData(folder.Path(), match, seatRecords, 0, true));
    EXPECT_FALSE(records::SaveData(folder.Path(), match, seatRecords, 0));
    EXPECT_FALSE(platform::FileExists(records::RecordFilePath(folder.Path(), "A")));
}

}  // namespace

namespace {

TEST(NameEntry, ChecksEmptyDuplicateAndFullRoster) {
    records::PlayerRoster roster{"GUEST", "duvor", "ruZEV", "たこ"};
    EXPECT_EQ(records::CheckNewName(roster, ""), "名前が入力されていません");
    EXPECT_EQ(records::CheckNewName(roster, "GUEST"), "同じ名前が既に存在します");
    EXPECT_EQ(records::CheckNewName(roster, "たこ"), "同じ名前が既に存在します");
    EXPECT_EQ(records::CheckNewName(roster, "guest"), "");  // letter case makes a new name
    EXPECT_EQ(records::RosterFullMessage(roster), "");
    roster[15] = "last";
    EXPECT_EQ(records::RosterFullMessage(roster), "ごめんな！登録は16人までやねん");
}

// A name is kept as Shift-JIS can hold it, so the roster, the seat and the file agree after a
// restart.
TEST_F(RecordsTest, RegisteredNameIsKeptAsItIsStored) {
    records::PlayerRoster roster = records::LoadRoster(folder.Path());
    ASSERT_TRUE(records::RegisterPlayer(folder.Path(), roster, match, seatRecords, "a😀"));
    EXPECT_EQ(roster[3], "a?");
    EXPECT_EQ(match.Seats[0].Name, "a?");
    records::SaveRoster(folder.Path(), roster);
    EXPECT_EQ(records::LoadRoster(folder.Path())[3], "a?");
    EXPECT_TRUE(platform::FileExists(records::RecordFilePath(folder.Path(), "a?")));
    EXPECT_EQ(records::CheckNewName(roster, "a😁"), "同じ名前が既に存在します");
}

}  // namespace

/*
 * Checks the byte layouts of the player record file and the 16-slot roster file. Records
 * round-trip through WriteRecordFile and ReadRecordFile and are also hand-built from the layout
 * table with junk in unused bytes; short, empty and huge files are read only as far as the layout
 * goes. Roster tests cover the fixed names of a fresh folder, Shift-JIS storage and how holes and
 * cut-off ends are compacted.
 */
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "match/match.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform_temp_folder.h"
#include "records/player_record.h"
#include "records/record_data.h"
#include "records/record_file_name.h"
#include "records/roster.h"

namespace {

using records::MatchEntry;
using records::PlayerRecord;

// "たこ" in Shift-JIS.
const std::string TakoSjis = "\x82\xBD\x82\xB1";

// Writes the low size bytes of value little-endian at offset.
void PutLe(std::vector<uint8_t>& bytes, size_t offset, uint64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

TEST(RecordFile, WrittenRecordReadsBack) {
    PlayerRecord record;
    record.matchCount = 1234;
    record.entries[98] = {"duvor", 0, 1, 2, -3, 45000.25, -500, 4, 5, 6};
    record.entries[99] = {"焼きたこ", 1, 255, 0, 127, 45001.999, 987654, 0, 1, 200};
    for (int i = 0; i < 16; ++i) record.keySlots[i] = static_cast<int16_t>(i * 1000 - 7000);

    // The true argument is the personal-keys flag, which ReadRecordFile hands back separately.
    const std::vector<uint8_t> bytes = records::WriteRecordFile(record, true);
    ASSERT_EQ(bytes.size(), records::RecordFileSize);

    PlayerRecord read;
    bool personalKeys = false;
    records::ReadRecordFile(bytes, read, personalKeys);
    EXPECT_TRUE(personalKeys);
    EXPECT_EQ(read.matchCount, 1234);
    EXPECT_EQ(read.entries, record.entries);
    EXPECT_EQ(read.keySlots, record.keySlots);
}

// Built from the layout table; the unused bytes of the 4-byte slots and after the name are junk.
TEST(RecordFile, HandMadeFileIsReadByTheLayout) {
    // 29337 = 4 for the count, 100 entries of 293 bytes, 1 flag byte and 16 two-byte key slots;
    // 0xCC fills every byte the layout does not set below.
    std::vector<uint8_t> file(29337, 0xCC);
    // 258 = 0x0102 needs both low bytes, so the count must be read as a multi-byte little-endian
    // number.
    PutLe(file, 0, 258, 4);
    for (int i = 0; i < 99; ++i) file[4 + 293 * i] = 0;  // empty entries
    // e = 4 + 293 × 99 = 29011, the start of entry 99, the last one.
    const size_t e = 4 + 293 * 99;
    file[e] = 4;
    std::copy(TakoSjis.begin(), TakoSjis.end(), file.begin() + e + 1);
    file[e + 256] = 1;     // won
    file[e + 257] = 4;     // fourLineClears
    file[e + 261] = 2;     // threeLineClears
    // The rest of this 4-byte slot stays 0xCC, so only the low byte, read as signed, counts.
    file[e + 265] = 0xFE;  // livesMargin −2
    // playedAt is stored as the 8 raw bytes of a double.
    PutLe(file, e + 269, std::bit_cast<uint64_t>(45000.5), 8);
    PutLe(file, e + 277, static_cast<uint32_t>(-123456), 4);
    file[e + 281] = 3;  // selfKills
    file[e + 285] = 1;  // livesGained
    file[e + 289] = 7;  // kills
    // The personal-keys flag follows the 100 entries at 4 + 293 × 100 = 29304, and the 16 key
    // slots start right after it.
    file[29304] = 1;
    for (int slot = 0; slot < 16; ++slot) PutLe(file, 29305 + 2 * slot, 0x41 + slot, 2);

    PlayerRecord record;
    bool personalKeys = false;
    records::ReadRecordFile(file, record, personalKeys);
    EXPECT_EQ(record.matchCount, 258);
    EXPECT_TRUE(record.entries[0].opponentName.empty());
    const MatchEntry expected{"たこ", 1, 4, 2, -2, 45000.5, -123456, 3, 1, 7};
    EXPECT_EQ(record.entries[99], expected);
    EXPECT_TRUE(personalKeys);
    EXPECT_EQ(record.keySlots[0], 0x41);
    EXPECT_EQ(record.keySlots[15], 0x50);
}

// A short file is read as far as it goes; the rest keeps what was in memory.
TEST(RecordFile, ShortFileIsReadAsFarAsItGoes) {
    PlayerRecord written;
    written.matchCount = 2;
    written.entries[0].opponentName = "A";
    written.entries[1].opponentName = "B";
    written.entries[2].opponentName = "C";
    std::vector<uint8_t> bytes = records::WriteRecordFile(written, true);
    // 4 + 293 × 2 + 100 = 690 bytes: entries 0 and 1 end at byte 590, so only 100 bytes of entry 2
    // remain.
    bytes.resize(4 + 293 * 2 + 100);  // ends inside entry 2's name

    PlayerRecord read;
    // Prefilled values show which fields the read overwrote: entry 2 is only partly present, so it
    // keeps "old".
    for (MatchEntry& entry : read.entries) entry.opponentName = "old";
    read.keySlots.fill(9);
    bool personalKeys = false;
    records::ReadRecordFile(bytes, read, personalKeys);
    EXPECT_EQ(read.matchCount, 2);
    EXPECT_EQ(read.entries[1].opponentName, "B");
    EXPECT_EQ(read.entries[2].opponentName, "old");
    EXPECT_EQ(read.entries[99].opponentName, "old");
    EXPECT_EQ(read.keySlots[0], 9);
    EXPECT_FALSE(personalKeys);

    records::ReadRecordFile({}, read, personalKeys);  // empty file: nothing changes
    EXPECT_EQ(read.matchCount, 2);
}

TEST(Roster, FreshRosterHoldsTheFixedNamesAndWritesNothing) {
    TempFolder folder;
    const records::PlayerRoster roster = records::LoadRoster(folder.Path());
    EXPECT_EQ(roster[0], "GUEST");
    EXPECT_EQ(roster[1], "duvor");
    EXPECT_EQ(roster[2], "ruZEV");
    EXPECT_TRUE(roster[3].empty());
    EXPECT_FALSE(platform::FileExists(folder.Path() + "PlayerNames.dat"));
}

TEST(Roster, SavedRosterReadsBackInSjis) {
    TempFolder folder;
    records::PlayerRoster roster = records::LoadRoster(folder.Path());
    roster[3] = "たこ";
    ASSERT_TRUE(records::SaveRoster(folder.Path(), roster));
    const auto bytes = platform::ReadWholeFile(folder.Path() + "PlayerNames.dat");
    ASSERT_TRUE(bytes);
    // 16 slots of 256 bytes, each a length byte then the Shift-JIS name, so slot 3 starts at byte
    // 768.
    ASSERT_EQ(bytes->size(), 4096u);
    EXPECT_EQ((*bytes)[3 * 256], 4);
    EXPECT_EQ(std::string(bytes->begin() + 3 * 256 + 1, bytes->begin() + 3 * 256 + 5), TakoSjis);
    EXPECT_EQ(records::LoadRoster(folder.Path()), roster);
}

// Built from the layout: junk after each name; a damaged file with a hole or a cut-off end keeps
// the names it has, together from slot 0.
TEST(Roster, HandMadeFileIsReadByTheLayout) {
    TempFolder folder;
    std::string file(4096, '\xAA');
    // Bytes after each name stay 0xAA, junk the reader must not take into the name.
    auto put = [&file](int slot, const std::string& name) {
        file[slot * 256] = static_cast<char>(name.size());
        file.replace(slot * 256 + 1, name.size(), name);
    };
    put(0, "GUEST");
    put(1, TakoSjis);
    // Slot 2 is a hole, so Ken from slot 3 moves up to index 2.
    put(2, "");
    put(3, "Ken");
    for (int slot = 4; slot < 16; ++slot) put(slot, "");
    folder.Write("PlayerNames.dat", file);
    records::PlayerRoster roster = records::LoadRoster(folder.Path());
    EXPECT_EQ(roster[0], "GUEST");
    EXPECT_EQ(roster[1], "たこ");
    EXPECT_EQ(roster[2], "Ken");
    EXPECT_TRUE(roster[3].empty());

    // Only slot 0 lies whole within 300 bytes; slot 1 runs to byte 512, so it is dropped though
    // its 4 name bytes are present.
    folder.Write("PlayerNames.dat", file.substr(0, 300));
    roster = records::LoadRoster(folder.Path());
    EXPECT_EQ(roster[0], "GUEST");
    EXPECT_TRUE(roster[1].empty());
}

// A roster or record file is read only as far as its layout goes, however large it is; what
// follows is ignored rather than refused, so the next save keeps the names and the entries.
TEST(FixedSizeFiles, AHugeFileIsReadForItsLayoutOnly) {
    TempFolder folder;
    records::PlayerRoster roster = records::LoadRoster(folder.Path());
    roster[3] = "Ken";
    ASSERT_TRUE(records::SaveRoster(folder.Path(), roster));
    PlayerRecord record;
    record.matchCount = 7;
    record.entries[99].opponentName = "duvor";
    const std::string recordPath = records::RecordFilePath(folder.Path(), "Ken");
    ASSERT_TRUE(platform::WriteWholeFile(recordPath, records::WriteRecordFile(record, true)));
    // Both files grow sparse to HugeFileSize with zeros after their layout, while the saved layout
    // bytes stay as written.
    std::filesystem::resize_file(folder.Path() + "PlayerNames.dat", HugeFileSize);
    std::filesystem::resize_file(recordPath, HugeFileSize);

    EXPECT_EQ(records::LoadRoster(folder.Path()), roster);
    platform::RandomGenerator random;
    match::Match m{random};
    m.Seats[0].Name = "Ken";
    // Only seat 0 has a record to load into.
    records::SeatRecords seatRecords{std::make_shared<PlayerRecord>(), nullptr};
    ASSERT_TRUE(records::LoadData(folder.Path(), m, seatRecords, 0, false));
    EXPECT_EQ(seatRecords[0]->matchCount, 7);
    EXPECT_EQ(seatRecords[0]->entries[99].opponentName, "duvor");
    EXPECT_TRUE(m.Seats[0].PersonalKeys);
}

}  // namespace

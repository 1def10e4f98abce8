// "PlayerNames.dat": exactly 4096 bytes, no header, 16 records of 256 bytes, record i holding
// roster slot i.
//
//   offset          size  content
//   256 × i            1  length n of the name in slot i (0 = empty slot)
//   256 × i + 1        n  the name in Shift-JIS
//   256 × i + 1 + n  255 − n  filler, not significant (written 0)
//
// Whatever follows the 4096 bytes is ignored and never read.

#include "records/roster.h"

#include <algorithm>
#include <memory>

#include "platform/bytes.h"
#include "platform/file_reader.h"
#include "platform/files.h"
#include "platform/sjis.h"
#include "records/player_record.h"
#include "records/record_data.h"
#include "records/record_file_name.h"

namespace records {

namespace {

constexpr size_t SlotSize = 256;
constexpr size_t RosterFileSize = RosterSlots * SlotSize;
constexpr size_t MaxNameBytes = 255;

std::string RosterPath(const std::string& dataFolder) {
    return platform::ResolvePath(dataFolder, "PlayerNames.dat");
}

}  // namespace

PlayerRoster ReadRosterFile(std::span<const uint8_t> bytes) {
    PlayerRoster roster;
    // A damaged file may leave holes; the used slots are kept together so that registration and
    // deletion can rely on it.
    platform::ByteReader reader(bytes);
    int used = 0;
    for (int slot = 0; slot < RosterSlots; ++slot) {
        std::string name;
        if (!reader.ShortString(name, SlotSize)) break;
        if (!name.empty()) roster[static_cast<size_t>(used++)] = platform::SjisToUtf8(name);
    }
    return roster;
}

std::vector<uint8_t> WriteRosterFile(const PlayerRoster& roster) {
    platform::ByteWriter writer;
    for (const std::string& name : roster)
        writer.ShortString(platform::Utf8ToSjis(platform::CutToSjisBytes(name, MaxNameBytes)),
                           SlotSize);
    return writer.Take();
}

PlayerRoster LoadRoster(const std::string& dataFolder) {
    const auto bytes = platform::ReadFileHead(RosterPath(dataFolder), RosterFileSize);
    if (bytes) return ReadRosterFile(*bytes);
    PlayerRoster roster;
    roster[0] = GuestName;
    roster[1] = ComputerName;
    roster[2] = NetworkName;
    return roster;
}

bool SaveRoster(const std::string& dataFolder, const PlayerRoster& roster) {
    return platform::WriteWholeFile(RosterPath(dataFolder), WriteRosterFile(roster));
}

std::string_view CheckNewName(const PlayerRoster& roster, std::string_view name) {
    if (name.empty()) return "名前が入力されていません";
    const std::string stored = platform::Utf8ToSjis(StoredName(name));
    for (const std::string& used : roster)
        if (platform::Utf8ToSjis(used) == stored) return "同じ名前が既に存在します";
    return "";
}

std::string RosterFullMessage(const PlayerRoster& roster) {
    if (roster[RosterSlots - 1].empty()) return "";
    return "ごめんな！登録は" + std::to_string(RosterSlots) + "人までやねん";
}

std::string StoredName(std::string_view name) {
    return platform::SjisToUtf8(platform::Utf8ToSjis(platform::CutToSjisBytes(name, MaxNameBytes)));
}

bool RegisterPlayer(const std::string& dataFolder, PlayerRoster& roster, match::Match& match,
                    SeatRecords& seatRecords, const std::string& name) {
    auto slot = std::find(roster.begin(), roster.end(), std::string());
    if (slot == roster.end()) return false;
    const std::string stored = StoredName(name);
    *slot = stored;

    // Seat 0 carries the new record: a file already under that name is read and written back.
    match::TPlayer& seat = match.Seats[0];
    seat.Name = stored;
    seatRecords[0] = std::make_shared<PlayerRecord>();
    LoadData(dataFolder, match, seatRecords, 0, false);
    SaveData(dataFolder, match, seatRecords, 0);
    seatRecords[0].reset();
    return true;
}

void DeletePlayer(const std::string& dataFolder, PlayerRoster& roster, int slot) {
    if (slot < 0 || slot >= RosterSlots || roster[static_cast<size_t>(slot)].empty()) return;
    platform::DeleteFile(RecordFilePath(dataFolder, roster[static_cast<size_t>(slot)]));
    for (int i = slot; i < RosterSlots - 1; ++i)
        roster[static_cast<size_t>(i)] = std::move(roster[static_cast<size_t>(i + 1)]);
    roster[RosterSlots - 1].clear();
}

}  // namespace records

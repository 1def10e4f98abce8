#include "records/record_data.h"

#include "match/key_items.h"
#include "platform/file_reader.h"
#include "platform/files.h"
#include "records/record_file_name.h"

namespace records {

bool LoadData(const std::string& dataFolder, match::Match& match, SeatRecords& seatRecords,
              int seat, bool applyKeys) {
    if (seat < 0 || seat > 1) return false;
    // Only the layout's bytes are read: a huge file costs no more than a whole one, and what
    // follows them is ignored, not refused, so the next save keeps the entries.
    return LoadDataFromBytes(
        platform::ReadFileHead(RecordFilePath(dataFolder, match.Seats[seat].Name), RecordFileSize),
        match, seatRecords, seat, applyKeys);
}

bool LoadDataFromBytes(const std::optional<std::vector<uint8_t>>& bytes, match::Match& match,
                       SeatRecords& seatRecords, int seat, bool applyKeys) {
    if (seat < 0 || seat > 1) return false;
    match::TPlayer& player = match.Seats[seat];
    if (!seatRecords[seat]) return false;
    PlayerRecord& record = *seatRecords[seat];

    if (!bytes) {
        record.matchCount = 0;
        record.entries.fill(MatchEntry{});
        // A new player starts without personal keys rather than inheriting the flag of whoever
        // sat here before, and with usable codes in all sixteen slots, so that saving one seat's
        // keys later never leaves the other seat's slots empty.
        player.PersonalKeys = false;
        const auto items = match::KeyItems(match.KeyBindings);
        for (int i = 0; i < KeySlotCount; ++i) record.keySlots[i] = static_cast<int16_t>(items[i]);
        return true;
    }
    ReadRecordFile(*bytes, record, player.PersonalKeys);
    if (applyKeys && player.PersonalKeys) {
        for (int item = 0; item < 8; ++item) {
            const auto code = static_cast<uint16_t>(record.keySlots[seat * 8 + item]);
            // A damaged slot must not leave an action without a key: the default stays there.
            if (code != 0) match.KeyBindings[match::KeyItemActions[item]][seat] = code;
        }
    }
    return true;
}

bool SaveData(const std::string& dataFolder, const match::Match& match,
              const SeatRecords& seatRecords, int seat) {
    if (seat < 0 || seat > 1 || !seatRecords[seat]) return false;
    platform::WriteWholeFile(RecordFilePath(dataFolder, match.Seats[seat].Name),
                             SaveDataBytes(match, seatRecords, seat));
    return true;
}

std::vector<uint8_t> SaveDataBytes(const match::Match& match, const SeatRecords& seatRecords,
                                   int seat) {
    const match::TPlayer& player = match.Seats[seat];
    PlayerRecord& record = *seatRecords[seat];
    // Only this seat's eight slots follow the current keys; the other seat's keep what was read.
    for (int item = 0; item < 8; ++item)
        record.keySlots[seat * 8 + item] =
            static_cast<int16_t>(match.KeyBindings[match::KeyItemActions[item]][seat]);
    return WriteRecordFile(record, player.PersonalKeys);
}

}  // namespace records

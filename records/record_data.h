#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match/match.h"
#include "records/player_record.h"

namespace records {

// Shown when a record operation finds no record allocated on the seat.
constexpr std::string_view LoadDataNoRecordMessage =
    "LoadDataでえらー。Recordのメモリが確保されてないぞよ。";
constexpr std::string_view SaveDataNoRecordMessage =
    "SaveDataでえらー。Recordのメモリが確保されてないぞよ。";

// Fills the seat's allocated record buffer from the file named after the seat's Name, and the
// seat's PersonalKeys from its flag; with applyKeys and the flag set, the seat's eight bindings
// become the player's own. Without a file the record is empty. False (show
// LoadDataNoRecordMessage) when the seat has no record.
bool LoadData(const std::string& dataFolder, match::Match& match, SeatRecords& seatRecords,
              int seat, bool applyKeys);
// LoadData from a record file's bytes already in memory; nullopt stands for no file at all.
bool LoadDataFromBytes(const std::optional<std::vector<uint8_t>>& bytes, match::Match& match,
                       SeatRecords& seatRecords, int seat, bool applyKeys);
// Writes the seat's allocated record with its PersonalKeys flag and its eight current bindings.
// False (show SaveDataNoRecordMessage) when the seat has no record; a file that cannot be
// written is not reported.
bool SaveData(const std::string& dataFolder, const match::Match& match,
              const SeatRecords& seatRecords, int seat);
// The file SaveData writes for the seat, which must have a record: its eight current bindings are
// copied into the record first.
std::vector<uint8_t> SaveDataBytes(const match::Match& match, const SeatRecords& seatRecords,
                                   int seat);

}  // namespace records

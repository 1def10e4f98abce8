#pragma once
#include <array>
#include <string>

#include "match/match.h"
#include "records/player_record.h"

namespace records {

// When player selection ends with both seats confirmed: each seat gets its default keys from
// `defaults`, then the personal keys of the player's record if it has them.
void ApplyPersonalKeys(const std::string& dataFolder, match::Match& match, SeatRecords& seatRecords,
                       const match::KeyBindingTable& defaults);

// When the key configuration is confirmed: installs the sixteen edited bindings and stores them
// in the record of every seat whose own eight keys changed; a GUEST keeps them without the
// personal-keys flag. A seat without a player name keeps the keys but writes no file. Returns
// true.
bool SavePersonalKeys(const std::string& dataFolder, match::Match& match, SeatRecords& seatRecords,
                      const match::KeyBindingTable& edited, const std::array<bool, 2>& seatChanged);

}  // namespace records

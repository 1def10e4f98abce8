#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "match/match.h"
#include "records/player_record.h"

namespace records {

constexpr int RosterSlots = 16;
// Used slots are contiguous from slot 0; an empty name marks an empty slot. Names are UTF-8 in
// memory and compared exactly, letter case included.
using PlayerRoster = std::array<std::string, RosterSlots>;

constexpr std::string_view GuestName = "GUEST";     // slot 0, cannot be deleted
constexpr std::string_view ComputerName = "duvor";  // slot 1, cannot be deleted
constexpr std::string_view NetworkName = "ruZEV";   // slot 2, may be deleted

// "PlayerNames.dat" from its bytes in memory, the used slots together from slot 0; and the bytes
// that store a roster.
PlayerRoster ReadRosterFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> WriteRosterFile(const PlayerRoster& roster);

// At start-up: "PlayerNames.dat" from the data folder, or the three fixed names when there is
// none (nothing is written until SaveRoster).
PlayerRoster LoadRoster(const std::string& dataFolder);
// Writes "PlayerNames.dat" whole; false when it could not be written.
bool SaveRoster(const std::string& dataFolder, const PlayerRoster& roster);

constexpr size_t MaxNameEntryBytes = 10;  // the name-entry box, in Shift-JIS bytes

// What the player-management screen says when a name cannot be registered, or empty when it can.
// Names are compared as they will be stored, in Shift-JIS: two spellings that store alike clash.
std::string_view CheckNewName(const PlayerRoster& roster, std::string_view name);
// The message when the roster is full (slot 15 in use), or empty.
std::string RosterFullMessage(const PlayerRoster& roster);

// The name as the roster and record files keep it: at most 255 Shift-JIS bytes, characters
// Shift-JIS cannot hold replaced by '?'. The name, its roster slot and its file then agree
// after the next start.
std::string StoredName(std::string_view name);

// Puts the name (as StoredName keeps it) into the first empty slot and creates its record file
// through seat 0, whose Name becomes the new name. False, with nothing changed, when the roster is
// full. A record file that cannot be written does not undo the registration.
bool RegisterPlayer(const std::string& dataFolder, PlayerRoster& roster, match::Match& match,
                    SeatRecords& seatRecords, const std::string& name);
// Deletes the slot's record file (a missing one is no error) and closes the gap. The menu keeps
// the fixed names 0 and 1 from being deleted; a slot out of range or empty changes nothing.
void DeletePlayer(const std::string& dataFolder, PlayerRoster& roster, int slot);

}  // namespace records

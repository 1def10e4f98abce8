/*
 * Installs and stores the key bindings kept in players' record files. Each seat's record buffer is
 * allocated for one load or save and released right after it.
 */
#include "records/personal_keys.h"

#include <memory>

#include "records/player_record.h"
#include "records/record_data.h"
#include "records/roster.h"

namespace records {

void ApplyPersonalKeys(const std::string& dataFolder, match::Match& match, SeatRecords& seatRecords,
                       const match::KeyBindingTable& defaults) {
    for (int seat = 0; seat < 2; ++seat) {
        // Defaults go in first, so they stay when the record has no personal keys or has zero
        // slots.
        for (size_t action = 0; action < defaults.size(); ++action)
            match.KeyBindings[action][seat] = defaults[action][seat];
        seatRecords[seat] = std::make_shared<PlayerRecord>();
        LoadData(dataFolder, match, seatRecords, seat, true);
        seatRecords[seat].reset();
    }
}

bool SavePersonalKeys(const std::string& dataFolder, match::Match& match, SeatRecords& seatRecords,
                      const match::KeyBindingTable& edited,
                      const std::array<bool, 2>& seatChanged) {
    match.KeyBindings = edited;
    for (int seat = 0; seat < 2; ++seat) {
        match::TPlayer& player = match.Seats[seat];
        // Nobody has taken a seat without a name: its keys are installed but belong to no file.
        if (!seatChanged[seat] || player.Name.empty()) continue;
        seatRecords[seat] = std::make_shared<PlayerRecord>();
        // Loading first keeps the file's entries and the other seat's eight slots in what is
        // saved. With applyKeys false, the old keys do not replace the edited ones.
        LoadData(dataFolder, match, seatRecords, seat, false);
        // The flag is set before SaveData so that this value is the one written; a GUEST's keys
        // are still stored.
        player.PersonalKeys = player.Name != GuestName;
        SaveData(dataFolder, match, seatRecords, seat);
        seatRecords[seat].reset();
    }
    return true;
}

}  // namespace records

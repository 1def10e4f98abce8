#include "records/personal_keys.h"

#include <memory>

#include "records/player_record.h"
#include "records/record_data.h"
#include "records/roster.h"
#include "shell/key_bindings.h"

namespace records {

void ApplyPersonalKeys(const std::string& dataFolder, match::Match& match) {
    for (int seat = 0; seat < 2; ++seat) {
        shell::SetDefaultKeys(match.KeyBindings, 0, seat);
        match::TPlayer& player = match.Seats[seat];
        player.PlayerRecord = std::make_shared<PlayerRecord>();
        LoadData(dataFolder, match, seat, true);
        player.PlayerRecord.reset();
    }
}

bool SavePersonalKeys(const std::string& dataFolder, match::Match& match,
                      const match::KeyBindingTable& edited,
                      const std::array<bool, 2>& seatChanged) {
    match.KeyBindings = edited;
    for (int seat = 0; seat < 2; ++seat) {
        match::TPlayer& player = match.Seats[seat];
        // Nobody has taken a seat without a name: its keys are installed but belong to no file.
        if (!seatChanged[seat] || player.Name.empty()) continue;
        player.PlayerRecord = std::make_shared<PlayerRecord>();
        LoadData(dataFolder, match, seat, false);
        player.PersonalKeys = player.Name != GuestName;
        SaveData(dataFolder, match, seat);
        player.PlayerRecord.reset();
    }
    return true;
}

}  // namespace records

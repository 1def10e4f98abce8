/*
 * Seats session players in list order and moves the keyboard's bindings from seat 1 to seat 0 for
 * network play.
 */
#include "net/tnetplay.h"

namespace net {

void TNetPlay::FillPlayerIds(const std::vector<platform::SessionPlayer>& players) {
    // Cleared first, so a list of fewer than two players leaves the unfilled seat at 0, and
    // players past the second are ignored.
    PlayerIds = {};
    for (size_t i = 0; i < players.size() && i < PlayerIds.size(); ++i)
        PlayerIds[i] = players[i].Id;
}

std::optional<int> TNetPlay::FindSeat(uint32_t playerId) const {
    for (size_t seat = 0; seat < PlayerIds.size(); ++seat)
        if (PlayerIds[seat] == playerId) return static_cast<int>(seat);
    return std::nullopt;
}

void MoveKeysToLocalSeat(match::KeyBindingTable& bindings) {
    for (auto& action : bindings) {
        // Seat 1's key is copied before it is zeroed.
        action[0] = action[1];
        action[1] = 0;
    }
}

}  // namespace net

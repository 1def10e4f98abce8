#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "match/match.h"
#include "platform/session.h"

namespace net {

// The network match state: which seat is whose while a session is in use. On both machines the
// local player is seat 0 and the remote player seat 1.
struct TNetPlay {
    match::TPlayer* LocalPlayer = nullptr;
    int32_t LocalSeat = 0;
    std::array<uint32_t, 2> PlayerIds{};  // the session's identifiers, by seat
    // The keyboard's bindings before network play moved them, given back when it ends.
    match::KeyBindingTable KeyboardBindings{};

    // Identifiers in the order of the session's list: local first, then the remote player.
    void FillPlayerIds(const std::vector<platform::SessionPlayer>& players);
    // The seat of a participant, or nothing for an identifier that is not seated.
    std::optional<int> FindSeat(uint32_t playerId) const;
};

// The local player plays seat 0 with the keys seat 1 had, and no key of this keyboard reaches
// seat 1: the remote seat moves only by messages.
void MoveKeysToLocalSeat(match::KeyBindingTable& bindings);

}  // namespace net

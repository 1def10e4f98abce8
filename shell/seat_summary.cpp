/*
 * Builds JSON text for headless-run output: an array of every seat's summary, and the open
 * session's name with its player names. Names are escaped through match::JsonString.
 */
#include "shell/seat_summary.h"

#include "match/summary.h"

namespace shell {

std::string SeatsJson(const match::Match& match) {
    std::string json = "[";
    // Seats 0 through LastSeat inclusive, separated by commas.
    for (int seat = 0; seat <= match.LastSeat; ++seat) {
        if (seat > 0) json += ",";
        json += match::SeatSummaryJson(match, seat);
    }
    return json + "]";
}

std::string SessionJson(const platform::Session* session) {
    // Both no session and a session that is not open give the literal null.
    if (!session || session->State() != platform::SessionState::Open) return "null";
    std::string json = "{\"name\":" + match::JsonString(session->SessionName()) + ",\"players\":[";
    const std::vector<platform::SessionPlayer> players = session->Players();
    for (size_t i = 0; i < players.size(); ++i) {
        if (i > 0) json += ",";
        json += match::JsonString(players[i].Name);
    }
    return json + "]}";
}

}  // namespace shell

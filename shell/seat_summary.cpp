#include "shell/seat_summary.h"

#include "match/summary.h"

namespace shell {

std::string SeatsJson(const match::Match& match) {
    std::string json = "[";
    for (int seat = 0; seat <= match.LastSeat; ++seat) {
        if (seat > 0) json += ",";
        json += match::SeatSummaryJson(match, seat);
    }
    return json + "]";
}

}  // namespace shell

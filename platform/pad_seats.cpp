/*
 * Maps pad ids to two seat slots: Attach fills the lowest empty slot, Detach empties the pad's
 * slot, and both first find the pad with SeatOf's linear scan.
 */
#include "platform/pad_seats.h"

namespace platform {

std::optional<int> PadSeats::Attach(int32_t pad) {
    // A pad attached twice keeps the seat it already has.
    if (const auto seat = SeatOf(pad)) return seat;
    for (int seat = 0; seat < static_cast<int>(seats_.size()); ++seat) {
        if (seats_[seat]) continue;
        seats_[seat] = pad;
        return seat;
    }
    return std::nullopt;
}

std::optional<int> PadSeats::Detach(int32_t pad) {
    const auto seat = SeatOf(pad);
    if (seat) seats_[*seat].reset();
    return seat;
}

std::optional<int> PadSeats::SeatOf(int32_t pad) const {
    for (int seat = 0; seat < static_cast<int>(seats_.size()); ++seat)
        if (seats_[seat] == pad) return seat;
    return std::nullopt;
}

}  // namespace platform

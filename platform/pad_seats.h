#pragma once
#include <array>
#include <cstdint>
#include <optional>

namespace platform {

// Which gamepad plays which seat: a pad plugged in takes the first free seat (the first pad seat
// 0, the second seat 1) and keeps it until it is pulled out; a third pad plays nothing.
class PadSeats {
public:
    std::optional<int> Attach(int32_t pad);  // the seat it takes, if one is free
    std::optional<int> Detach(int32_t pad);  // the seat it leaves, if it had one
    std::optional<int> SeatOf(int32_t pad) const;

private:
    std::array<std::optional<int32_t>, 2> seats_;
};

}  // namespace platform

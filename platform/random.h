#pragma once
#include <cstdint>

namespace platform {

// The one game generator. Replays, the computer opponent and the result screen all draw from it,
// so the order of draws is part of the game: never draw from it for anything cosmetic that the
// rules do not draw for.
class RandomGenerator {
public:
    uint32_t RandSeed = 0;

    // A value in 0 … n−1: the high half of the 64-bit product of the new seed and n.
    int32_t Random(int32_t n) {
        RandSeed = RandSeed * 134775813u + 1u;
        return static_cast<int32_t>((uint64_t{RandSeed} * static_cast<uint32_t>(n)) >> 32);
    }

    // Start-up seeds from the time of day, in milliseconds since midnight.
    void SeedFromTimeOfDay(int hour, int minute, int second, int millisecond) {
        RandSeed = static_cast<uint32_t>(((hour * 60 + minute) * 60 + second) * 1000 + millisecond);
    }
};

}  // namespace platform

#pragma once
#include <cstdint>

namespace match {

// One seat's statistics of the current match, read by the result screen and the records.
struct TLastScore {
    int32_t Explosions = 0;     // explosions set off by this seat
    int32_t ItemsUnused = 0;    // item charges left over at each seat reset, summed
    int32_t ForcedDrops = 0;    // pieces of the opponent this seat forced down
    int32_t LivesRestored = 0;  // times the seat's negative lives were settled
    int32_t Keystrokes = 0;     // the first key of a match also sets PlayTime to 0
    int32_t Clears = 0;         // rounds of 25 lines completed
    int32_t Deaths = 0;
    long double PlayTime = 0;  // seconds in state Playing, 1/60 per tick
    uint8_t Unhurt = 1;        // 0 once the seat loses a life by any cause

    void Reset() { *this = TLastScore{}; }
};

}  // namespace match

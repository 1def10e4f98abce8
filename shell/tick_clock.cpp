/*
 * Converts the time credit into whole game ticks of 50/3 ms for a frame, then charges the frame's
 * lag against the credit.
 */
#include "shell/tick_clock.h"

#include <algorithm>

namespace shell {

int32_t GrantTicks(long double& tickClock, int lagCount) {
    int32_t ticks = 0;
    // From a credit of 0, the loop adds one tick to reach 16.67; a lag of 20 then leaves −3.33.
    while (tickClock < TickLength) {
        tickClock += TickLength;
        ++ticks;
    }
    tickClock -= std::min(lagCount, LagCap);
    return ticks;
}

}  // namespace shell

#pragma once
#include <cstdint>

namespace shell {

// One tick is 50/3 ms: 60 rule updates a second whatever the frame rate.
constexpr long double TickLength = 50.0L / 3.0L;
// A stall of any length is charged as at most this much game time.
constexpr int LagCap = 100;

// Grants the frame its whole ticks from the time credit, then charges the measured lag (capped).
// The ticks of a frame are paid by the time measured at the previous frame, so the very first
// frame gets one tick and a long stall costs at most 100 ms of game time.
int32_t GrantTicks(long double& tickClock, int lagCount);

}  // namespace shell

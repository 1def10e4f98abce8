#include "shell/playback_speed.h"

#include "shell/game.h"

namespace shell {

std::string PlaybackSpeedCaption(const Game& g) {
    if (!g.ReplayPlayback) return "";
    // Each frame's tick, plus 2 or 30 more at the faster speeds.
    constexpr int TicksPerFrame[3] = {1, 3, 31};
    return "再生 ×" + std::to_string(TicksPerFrame[g.PlaybackSpeed % 3]);
}

}  // namespace shell

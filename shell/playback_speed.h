#pragma once
#include <string>

namespace shell {

struct Game;

// What a replay's viewer reads in the match screen's corner: "再生 ×1", "×3" or "×31" (Shift
// cycles the speed); empty when no replay plays.
std::string PlaybackSpeedCaption(const Game& g);

}  // namespace shell

#pragma once
#include "shell/game.h"

namespace shell {

// "Option.dat" into the running game: the option bits and starting lives the rules read, and the
// progress against the computer opponent.
void LoadSettings(Game& g);
// The running game's settings written back to "Option.dat".
void SaveSettings(const Game& g);

}  // namespace shell

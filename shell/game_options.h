#pragma once
#include "shell/game.h"

namespace shell {

// "Option.dat" to and from the global record: option bits and starting lives live with the
// match, the computer-opponent progress with the shell.
void LoadGameOptions(Game& g);
void SaveGameOptions(Game& g);

}  // namespace shell

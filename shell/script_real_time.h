#pragma once
#include <string>

#include "shell/game_window.h"

namespace shell {

// Script commands for runs that meet another process over the network, where what happens next
// takes real time.

// "wait-scene N [SECONDS]": frames as wait runs them, one tick each and unpaced, until the scene
// is N; false with a message when that takes longer than SECONDS (default 10) of real time.
bool WaitScene(GameWindow& window, const std::string& argument, std::string& error);
// "sleep SECONDS": the game runs in real time as the window runs it.
bool Sleep(GameWindow& window, const std::string& argument, std::string& error);

// The session a lobby asked for could not open: a headless run cannot go on.
bool LobbyFailed(const Game& g);

}  // namespace shell

#pragma once
#include <iosfwd>
#include <string>

#include "shell/game_window.h"

namespace shell {

// Runs a headless script line by line (each read by ParseScriptLine), one tick a frame, and
// writes the JSON summary to out. Returns the exit code: 0, 1 when a line failed (the message
// goes to err), or 2 when the session a lobby asked for could not be opened.
int RunScript(GameWindow& window, std::istream& script, std::ostream& out, std::ostream& err);

// {"scene":N,"ticks":T,"session":…,"seats":[…]}
std::string ScriptSummaryJson(const Game& g);

}  // namespace shell

#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "shell/game_window.h"

namespace shell {

// A script's key name as a virtual-key code: Tab, Backspace, Enter, Space, Escape, Shift, Left,
// Up, Right, Down, one letter or digit (its key), or a decimal code of two or more digits.
std::optional<uint16_t> ScriptKeyCode(const std::string& name);

// Runs a headless script line by line, one tick a frame, and writes the JSON summary to out.
// Returns the exit code: 0, or 1 when a line failed (the message goes to err).
int RunScript(GameWindow& window, std::istream& script, std::ostream& out, std::ostream& err);

// {"scene":N,"ticks":T,"session":…,"seats":[…]}
std::string ScriptSummaryJson(const Game& g);

}  // namespace shell

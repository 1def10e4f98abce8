#pragma once
#include <iosfwd>
#include <string>

#include "shell/form.h"

namespace shell {

// Runs a headless script line by line (each read by ParseScriptLine), one tick a frame, and
// writes the JSON summary to out. Returns the exit code: 0, or 1 when a line failed (the message
// goes to err).
int RunScript(TForm1& form, std::istream& script, std::ostream& out, std::ostream& err);

// {"scene":N,"ticks":T,"seats":[…]}
std::string ScriptSummaryJson(const Game& g);

}  // namespace shell

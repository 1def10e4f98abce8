#include "shell/headless_script.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "match/flow.h"
#include "platform/png.h"
#include "shell/headless_match.h"
#include "shell/scenes.h"
#include "shell/script_line.h"
#include "shell/seat_summary.h"

namespace shell {

namespace {

// Runs one command; false with a message when it fails.
bool RunCommand(TForm1& form, const ScriptLine& line, std::string& error) {
    Game& g = form.g;
    switch (line.command) {
        case ScriptLine::Command::Wait:
            for (long i = 0; i < line.number; ++i) form.RunFrame(1);
            return true;
        case ScriptLine::Command::Key:
            form.FormKeyDown(line.key);
            return true;
        case ScriptLine::Command::Match: {
            std::ostringstream why;
            if (!SeatHeadlessPlayers(g, line.players[0], line.players[1], why))
                return (error = why.str()), false;
            g.random.RandSeed = static_cast<uint32_t>(line.number);
            StartHeadlessMatch(g);
            return true;
        }
        case ScriptLine::Command::AltEnter:
            form.ToggleDisplayMode();
            return true;
        case ScriptLine::Command::Text:
            form.TextTyped(line.text);
            return true;
        case ScriptLine::Command::Shot:
            if (!platform::SavePng(g.Back(), line.text))
                return (error = "cannot save " + line.text), false;
            return true;
        case ScriptLine::Command::ExpectScene:
            if (line.number == g.Scene) return true;
            error = "expected scene " + std::to_string(line.number) + ", the game is in scene " +
                    std::to_string(g.Scene);
            return false;
    }
    return true;
}

}  // namespace

int RunScript(TForm1& form, std::istream& script, std::ostream& out, std::ostream& err) {
    std::string text;
    int lineNumber = 0;
    // The game may end itself ("テサロクや～めた"): the rest of the script is not run.
    while (!form.g.Terminated && std::getline(script, text)) {
        ++lineNumber;
        std::string error;
        const auto line = ParseScriptLine(text, error);
        const bool ran = line ? RunCommand(form, *line, error) : error.empty();
        if (!ran) {
            err << "script line " << lineNumber << ": " << error << "\n";
            return 1;
        }
    }
    out << ScriptSummaryJson(form.g) << "\n";
    return 0;
}

std::string ScriptSummaryJson(const Game& g) {
    std::ostringstream json;
    json << "{\"scene\":" << int{g.Scene} << ",\"ticks\":" << g.TotalTicks
         << ",\"seats\":" << SeatsJson(g.match) << "}";
    return json.str();
}

}  // namespace shell

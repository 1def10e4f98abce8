/*
 * Drives the game window from a text script, one line at a time. Each line is parsed into a
 * ScriptLine and run as a window event, a run of frames or a check, and the first failure stops
 * the run with its line number. The exit code is 1 for a line that fails, 2 when the network lobby
 * fails and 0 otherwise. A JSON summary of scene, ticks, session and seats is written only on
 * success.
 */
#include "shell/headless_script.h"

#include <istream>
#include <ostream>
#include <sstream>

#include "match/flow.h"
#include "platform/png.h"
#include "shell/headless_match.h"
#include "shell/scenes.h"
#include "shell/script_line.h"
#include "shell/script_real_time.h"
#include "shell/seat_summary.h"

namespace shell {

namespace {

// Runs one command; false with a message when it fails.
bool RunCommand(GameWindow& window, const ScriptLine& line, std::string& error) {
    Game& g = window.g;
    using Command = ScriptLine::Command;
    switch (line.command) {
        case Command::Wait:
            // Each frame is given one tick, so a wait of 60 is 60 calls to RunFrame.
            for (long i = 0; i < line.number; ++i) window.RunFrame(1);
            return true;
        case Command::Key:
            // The modifiers are set only around this one key and cleared right after it, so they
            // never stay held into the next line.
            window.ModifierKeys(line.shift, line.alt);
            window.FormKeyDown(line.key);
            window.ModifierKeys(false, false);
            return true;
        case Command::Match: {
            std::ostringstream why;
            if (!SeatHeadlessPlayers(g, line.players[0], line.players[1], why))
                return (error = why.str()), false;
            // The line's number becomes the seed, set just before StartHeadlessMatch, whose intro
            // draws from the game generator.
            g.random.RandSeed = static_cast<uint32_t>(line.number);
            StartHeadlessMatch(g);
            return true;
        }
        case Command::AltEnter:
            window.ToggleDisplayMode();
            return true;
        case Command::Text:
            window.TextTyped(line.text);
            return true;
        case Command::Shot:
            // What the player last saw, not the back surface, which may hold half of the next
            // frame.
            if (!platform::SavePng(g.screen.display.ShownFrame(), line.text))
                return (error = "cannot save " + line.text), false;
            return true;
        case Command::ExpectScene:
            // The number is compared with the raw scene value, so scripts name scenes by number.
            if (line.number == g.Scene) return true;
            error = "expected scene " + std::to_string(line.number) + ", the game is in scene " +
                    std::to_string(g.Scene);
            return false;
        case Command::WaitScene:
            return WaitScene(window, line.text, error);
        case Command::Sleep:
            return Sleep(window, line.text, error);
        case Command::Pad:
            window.PadPressed(static_cast<int>(line.number), line.button);
            return true;
        case Command::PadIn:
            window.PadAttached(static_cast<int>(line.number), line.text);
            return true;
        case Command::PadOut:
            window.PadDetached(static_cast<int>(line.number));
            return true;
    }
    return true;
}

}  // namespace

int RunScript(GameWindow& window, std::istream& script, std::ostream& out, std::ostream& err) {
    std::string text;
    int lineNumber = 0;
    // The game may end itself ("テサロクや～めた"): the rest of the script is not run.
    while (!window.g.Terminated && std::getline(script, text)) {
        ++lineNumber;
        std::string error;
        const auto line = ParseScriptLine(text, error);
        // When parsing gives no line, an empty error means there was nothing to run and the line
        // counts as run; a non-empty error fails the script.
        const bool ran = line ? RunCommand(window, *line, error) : error.empty();
        if (!ran) {
            err << "script line " << lineNumber << ": " << error << "\n";
            return 1;
        }
        // This is checked after every line, so a host or join that fails ends the script with code
        // 2 instead of running on.
        if (LobbyFailed(window.g)) {
            err << "tessarok: " << window.g.network->OpeningFailure() << "\n";
            return 2;
        }
    }
    out << ScriptSummaryJson(window.g) << "\n";
    return 0;
}

std::string ScriptSummaryJson(const Game& g) {
    std::ostringstream json;
    json << "{\"scene\":" << int{g.Scene} << ",\"ticks\":" << g.TotalTicks
         << ",\"session\":" << SessionJson(g.session) << ",\"seats\":" << SeatsJson(g.match) << "}";
    return json.str();
}

}  // namespace shell

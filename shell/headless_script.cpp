#include "shell/headless_script.h"

#include <array>
#include <istream>
#include <ostream>
#include <sstream>

#include "match/flow.h"
#include "platform/pad_button.h"
#include "platform/png.h"
#include "shell/headless_match.h"
#include "shell/scenes.h"
#include "shell/script_line.h"
#include "shell/script_real_time.h"
#include "shell/seat_summary.h"

namespace shell {

namespace {

struct NamedPadButton {
    const char* name;
    platform::PadButton button;
};
constexpr std::array<NamedPadButton, 11> PadButtons{{
    {"up", platform::PadButton::Up},
    {"down", platform::PadButton::Down},
    {"left", platform::PadButton::Left},
    {"right", platform::PadButton::Right},
    {"a", platform::PadButton::A},
    {"b", platform::PadButton::B},
    {"x", platform::PadButton::X},
    {"y", platform::PadButton::Y},
    {"rb", platform::PadButton::RightShoulder},
    {"start", platform::PadButton::Start},
    {"back", platform::PadButton::Back},
}};

// "pad-in SEAT NAME", "pad-out SEAT", "pad SEAT BUTTON": a gamepad plugged in, pulled out or
// pressed, as the window would report it.
bool PadLine(GameWindow& window, const std::string& command, const std::string& argument,
             std::string& error) {
    std::istringstream words(argument);
    std::string seatText, rest;
    words >> seatText;
    std::getline(words >> std::ws, rest);
    if (seatText != "0" && seatText != "1") return (error = command + " needs a seat, 0 or 1"), false;
    const int s = seatText[0] - '0';
    if (command == "pad-in") {
        window.PadAttached(s, rest);
        return true;
    }
    if (command == "pad-out") {
        window.PadDetached(s);
        return true;
    }
    for (const NamedPadButton& b : PadButtons) {
        if (rest != b.name) continue;
        window.PadPressed(s, b.button);
        return true;
    }
    error = "unknown pad button: " + rest;
    return false;
}

// Runs one command; false with a message when it fails.
bool RunCommand(GameWindow& window, const ScriptLine& line, std::string& error) {
    Game& g = window.g;
    using Command = ScriptLine::Command;
    switch (line.command) {
        case Command::Wait:
            for (long i = 0; i < line.number; ++i) window.RunFrame(1);
            return true;
        case Command::Key:
            window.ModifierKeys(line.shift, line.alt);
            window.FormKeyDown(line.key);
            window.ModifierKeys(false, false);
            return true;
        case Command::Match: {
            std::ostringstream why;
            if (!SeatHeadlessPlayers(g, line.players[0], line.players[1], why))
                return (error = why.str()), false;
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
            if (line.number == g.Scene) return true;
            error = "expected scene " + std::to_string(line.number) + ", the game is in scene " +
                    std::to_string(g.Scene);
            return false;
        case Command::WaitScene:
            return WaitScene(window, line.text, error);
        case Command::Sleep:
            return Sleep(window, line.text, error);
        case Command::Pad:
            return PadLine(window, "pad", line.text, error);
        case Command::PadIn:
            return PadLine(window, "pad-in", line.text, error);
        case Command::PadOut:
            return PadLine(window, "pad-out", line.text, error);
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
        const bool ran = line ? RunCommand(window, *line, error) : error.empty();
        if (!ran) {
            err << "script line " << lineNumber << ": " << error << "\n";
            return 1;
        }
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

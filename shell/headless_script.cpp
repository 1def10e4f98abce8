#include "shell/headless_script.h"

#include <array>
#include <cctype>
#include <istream>
#include <ostream>
#include <sstream>

#include "match/flow.h"
#include "platform/keys.h"
#include "platform/png.h"
#include "shell/headless_match.h"
#include "shell/scenes.h"
#include "shell/script_real_time.h"
#include "shell/seat_summary.h"

namespace shell {

namespace {

struct NamedKey {
    const char* name;
    uint16_t code;
};
constexpr std::array<NamedKey, 10> NamedKeys{{
    {"Tab", platform::VK_TAB},
    {"Backspace", platform::VK_BACK},
    {"Enter", platform::VK_RETURN},
    {"Space", platform::VK_SPACE},
    {"Escape", platform::VK_ESCAPE},
    {"Shift", platform::VK_SHIFT},
    {"Left", platform::VK_LEFT},
    {"Up", platform::VK_UP},
    {"Right", platform::VK_RIGHT},
    {"Down", platform::VK_DOWN},
}};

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

std::optional<long> Number(const std::string& text) {
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stol(text);
}

// "key K", where K may carry "Shift+" or "Alt+" in front.
bool PressKey(GameWindow& window, std::string name, std::string& error) {
    bool shift = false, alt = false;
    for (bool found = true; found;) {
        found = false;
        for (auto [prefix, flag] : {std::pair{"Shift+", &shift}, std::pair{"Alt+", &alt}}) {
            const std::string p = prefix;
            if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
                name = name.substr(p.size());
                *flag = found = true;
            }
        }
    }
    const auto code = ScriptKeyCode(name);
    if (!code) return (error = "unknown key: " + name), false;
    window.ModifierKeys(shift, alt);
    window.FormKeyDown(*code);
    window.ModifierKeys(false, false);
    return true;
}

// "pad-in SEAT NAME", "pad-out SEAT", "pad SEAT BUTTON": a gamepad plugged in, pulled out or
// pressed, as the window would report it.
bool PadLine(GameWindow& window, const std::string& command, const std::string& argument,
             std::string& error) {
    std::istringstream words(argument);
    std::string seatText, rest;
    words >> seatText;
    std::getline(words >> std::ws, rest);
    const auto seat = Number(seatText);
    if (!seat || *seat > 1) return (error = command + " needs a seat, 0 or 1"), false;
    const int s = static_cast<int>(*seat);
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

// One line; false with a message when it fails.
bool RunLine(GameWindow& window, const std::string& command, const std::string& argument,
             std::string& error) {
    Game& g = window.g;
    if (command == "wait") {
        const auto frames = Number(argument);
        if (!frames) return (error = "wait needs a frame count"), false;
        for (long i = 0; i < *frames; ++i) window.RunFrame(1);
        return true;
    }
    if (command == "key") return PressKey(window, argument, error);
    if (command == "wait-scene") return WaitScene(window, argument, error);
    if (command == "sleep") return Sleep(window, argument, error);
    if (command == "match") {
        // "match P0 P1 SEED": a match started straight away, as --match starts one, while the
        // script goes on pressing keys into it.
        std::istringstream words(argument);
        std::string player0, player1, seedText;
        words >> player0 >> player1 >> seedText;
        const auto seed = Number(seedText);
        if (!seed) return (error = "match needs two players and a seed"), false;
        std::ostringstream why;
        if (!SeatHeadlessPlayers(g, player0, player1, why)) return (error = why.str()), false;
        g.random.RandSeed = static_cast<uint32_t>(*seed);
        StartHeadlessMatch(g);
        return true;
    }
    if (command == "pad" || command == "pad-in" || command == "pad-out")
        return PadLine(window, command, argument, error);
    if (command == "alt-enter") {
        window.ToggleDisplayMode();
        return true;
    }
    if (command == "text") {
        window.TextTyped(argument);
        return true;
    }
    if (command == "shot") {
        // What the player last saw, not the back surface, which may hold half of the next frame.
        if (!platform::SavePng(g.screen.display.ShownFrame(), argument))
            return (error = "cannot save " + argument), false;
        return true;
    }
    if (command == "expect-scene") {
        const auto scene = Number(argument);
        if (!scene) return (error = "expect-scene needs a scene number"), false;
        if (*scene != g.Scene) {
            error =
                "expected scene " + argument + ", the game is in scene " + std::to_string(g.Scene);
            return false;
        }
        return true;
    }
    error = "unknown command: " + command;
    return false;
}

}  // namespace

std::optional<uint16_t> ScriptKeyCode(const std::string& name) {
    for (const NamedKey& key : NamedKeys)
        if (name == key.name) return key.code;
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(name[0])));
    const auto code = Number(name);
    if (code && *code <= 0xFFFF) return static_cast<uint16_t>(*code);
    return std::nullopt;
}

int RunScript(GameWindow& window, std::istream& script, std::ostream& out, std::ostream& err) {
    std::string line;
    int lineNumber = 0;
    // The game may end itself ("テサロクや～めた"): the rest of the script is not run.
    while (!window.g.Terminated && std::getline(script, line)) {
        ++lineNumber;
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') continue;
        line = line.substr(start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        const size_t space = line.find(' ');
        const std::string command = line.substr(0, space);
        const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
        std::string error;
        if (!RunLine(window, command, argument, error)) {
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

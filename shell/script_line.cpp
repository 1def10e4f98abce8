/*
 * Turns one text line of a headless script into a ScriptLine. ParseScriptLine trims the line,
 * skips blank lines and '#' comments, splits off the first word as the command and passes the rest
 * to ParseCommand. ParseCommand dispatches on that word and fills only the fields the command
 * uses, handing the three pad commands to ParsePad. Key names resolve through ScriptKeyCode, which
 * is also exported. On failure the result is empty and the caller's error string holds the
 * message.
 */
#include "shell/script_line.h"

#include <cctype>
#include <sstream>

#include "platform/keys.h"

namespace shell {

namespace {

struct NamedKey {
    const char* name;
    uint16_t code;
};
// ScriptKeyCode tries these names first, matched exactly and case-sensitively, before the
// one-character and numeric forms.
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
// Lower-case names, compared exactly with everything after the seat on a "pad" line.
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

// At most nine digits, so any count fits a long.
std::optional<long> Number(const std::string& text) {
    // Nine digits at most is 999,999,999, which fits even a 32-bit long, so stol cannot overflow.
    // Signs and spaces fail the digit check before stol sees them.
    if (text.empty() || text.size() > 9) return std::nullopt;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return std::stol(text);
}

// Lets each parse path set the message and return the empty result in a single statement.
std::optional<ScriptLine> Fail(std::string& error, std::string message) {
    error = std::move(message);
    return std::nullopt;
}

// "pad-in SEAT NAME", "pad-out SEAT", "pad SEAT BUTTON": a gamepad plugged in, pulled out or
// pressed, as the window would report it.
std::optional<ScriptLine> ParsePad(const std::string& command, const std::string& argument,
                                   std::string& error) {
    std::istringstream words(argument);
    std::string seatText;
    ScriptLine line;
    words >> seatText;
    // Everything after the seat, with its leading whitespace skipped, goes into text: the pad's
    // name for pad-in, the button name for pad. For pad-out it is stored but not looked at.
    std::getline(words >> std::ws, line.text);
    // Only the exact words "0" and "1" pass, so the subtraction below always yields 0 or 1.
    if (seatText != "0" && seatText != "1") return Fail(error, command + " needs a seat, 0 or 1");
    line.number = seatText[0] - '0';
    line.command = command == "pad-in"    ? ScriptLine::Command::PadIn
                   : command == "pad-out" ? ScriptLine::Command::PadOut
                                          : ScriptLine::Command::Pad;
    // pad-in and pad-out need no button, so they are finished here.
    if (line.command != ScriptLine::Command::Pad) return line;
    for (const NamedPadButton& b : PadButtons) {
        if (line.text != b.name) continue;
        line.button = b.button;
        return line;
    }
    return Fail(error, "unknown pad button: " + line.text);
}

std::optional<ScriptLine> ParseCommand(const std::string& command, const std::string& argument,
                                       std::string& error) {
    ScriptLine line;
    using Command = ScriptLine::Command;
    if (command == "wait" || command == "expect-scene") {
        // Plain digits only, up to nine of them; "-3", "1.5" and an empty argument all fail.
        const auto number = Number(argument);
        if (!number)
            return Fail(error, command == "wait" ? "wait needs a frame count"
                                                 : "expect-scene needs a scene number");
        line.command = command == "wait" ? Command::Wait : Command::ExpectScene;
        line.number = *number;
        return line;
    }
    if (command == "key") {
        // "key K", where K may carry "Shift+" or "Alt+" in front.
        std::string name = argument;
        // The scan repeats until a pass strips nothing, so prefixes combine in any order. For
        // "Alt+Shift+A", the first pass strips Alt+, the second strips Shift+, and the key is 'A'
        // (65) with both flags set.
        for (bool found = true; found;) {
            found = false;
            for (auto [prefix, flag] :
                 {std::pair{"Shift+", &line.shift}, std::pair{"Alt+", &line.alt}}) {
                const std::string p = prefix;
                // The strict greater-than leaves a bare "Shift+" unstripped; it then fails below
                // as an unknown key.
                if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
                    name = name.substr(p.size());
                    *flag = found = true;
                }
            }
        }
        const auto code = ScriptKeyCode(name);
        if (!code) return Fail(error, "unknown key: " + name);
        line.command = Command::Key;
        line.key = *code;
        return line;
    }
    if (command == "wait-scene" || command == "sleep") {
        line.command = command == "wait-scene" ? Command::WaitScene : Command::Sleep;
        // The argument is kept raw; WaitScene and Sleep parse it only when they run, so a
        // malformed value is reported then, not here.
        line.text = argument;
        return line;
    }
    if (command == "pad" || command == "pad-in" || command == "pad-out")
        return ParsePad(command, argument, error);
    if (command == "match") {
        // "match P0 P1 SEED": a match started straight away, as --match starts one, while the
        // script goes on pressing keys into it.
        std::istringstream words(argument);
        std::string seedText;
        // A missing word leaves its string empty. With "A 5", the second player becomes "5" and
        // the seed text is empty, so Number rejects it.
        words >> line.players[0] >> line.players[1] >> seedText;
        const auto seed = Number(seedText);
        if (!seed) return Fail(error, "match needs two players and a seed");
        line.command = Command::Match;
        line.number = *seed;
        return line;
    }
    if (command == "alt-enter" || command == "text" || command == "shot") {
        line.command = command == "alt-enter" ? Command::AltEnter
                       : command == "text"    ? Command::Text
                                              : Command::Shot;
        // The whole remainder, inner spaces included, is kept as the text.
        line.text = argument;
        return line;
    }
    return Fail(error, "unknown command: " + command);
}

}  // namespace

std::optional<ScriptLine> ParseScriptLine(std::string_view text, std::string& error) {
    error.clear();
    // Only leading spaces, tabs and CRs are skipped, so '#' starts a comment only as the first
    // visible character.
    const size_t start = text.find_first_not_of(" \t\r");
    // Here error is still empty from the clear above; that is how a caller tells a skipped line
    // from a failed one.
    if (start == std::string_view::npos || text[start] == '#') return std::nullopt;
    std::string line(text.substr(start));
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    const size_t space = line.find(' ');
    // The split is at the first space only, so "wait  5" leaves the argument " 5", which Number
    // rejects. With no space, substr(0, npos) below takes the whole line as the command.
    const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
    return ParseCommand(line.substr(0, space), argument, error);
}

std::optional<uint16_t> ScriptKeyCode(const std::string& name) {
    for (const NamedKey& key : NamedKeys)
        if (name == key.name) return key.code;
    // A single letter or digit maps to its upper-case character code: "a" and "A" both give 65,
    // and "7" gives 55.
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return static_cast<uint16_t>(std::toupper(static_cast<unsigned char>(name[0])));
    // Any other decimal name is taken as the code itself if it is at most 0xFFFF: "13" gives 13.
    // Single digits never reach here.
    const auto code = Number(name);
    if (code && *code <= 0xFFFF) return static_cast<uint16_t>(*code);
    return std::nullopt;
}

}  // namespace shell

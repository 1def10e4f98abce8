#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// One command of a headless script, as read from its line.
struct ScriptLine {
    enum class Command : uint8_t {
        Wait, Key, Match, AltEnter, Text, Shot, ExpectScene,
        WaitScene, Sleep, Pad, PadIn, PadOut
    };
    Command command = Command::Wait;
    long number = 0;                     // wait: frames; expect-scene: the scene; match: the seed
    uint16_t key = 0;                    // key: the virtual-key code
    bool shift = false, alt = false;     // key: held with it ("Shift+", "Alt+" in front)
    // text: what is typed; shot: the picture's file; wait-scene, sleep and the pad commands: their
    // arguments, read when they run
    std::string text;
    std::array<std::string, 2> players;  // match: as --match names them
};

// Reads one line of a script, without its end: nothing for a blank line or a comment, nothing
// and a message in error when the line is not a command the scripts know.
std::optional<ScriptLine> ParseScriptLine(std::string_view line, std::string& error);

// A script's key name as a virtual-key code: Tab, Backspace, Enter, Space, Escape, Shift, Left,
// Up, Right, Down, one letter or digit (its key), or a decimal code of two or more digits.
std::optional<uint16_t> ScriptKeyCode(const std::string& name);

}  // namespace shell

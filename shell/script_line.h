#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/pad_button.h"

namespace shell {

// One command of a headless script, as read from its line.
struct ScriptLine {
    enum class Command : uint8_t {
        Wait,
        Key,
        Match,
        AltEnter,
        Text,
        Shot,
        ExpectScene,
        WaitScene,
        Sleep,
        Pad,
        PadIn,
        PadOut
    };
    Command command = Command::Wait;
    // wait: frames; expect-scene: the scene; match: the seed; the pad commands: the seat
    long number = 0;
    uint16_t key = 0;                 // key: the virtual-key code
    bool shift = false, alt = false;  // key: held with it ("Shift+", "Alt+" in front)
    platform::PadButton button{};     // pad: the button pressed
    // text: what is typed; shot: the picture's file; pad-in: the pad's name; wait-scene and sleep:
    // their arguments, read when they run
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

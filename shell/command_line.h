#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// Everything the command line can ask for. Players and tools rely on these switches: extend,
// never rename.
struct CommandLine {
    bool window = false;     // --window: start in a 640×480 window
    bool headless = false;   // --headless: no window, no sound device, as fast as possible
    std::string script;      // --script FILE
    std::string dataFolder;  // --data DIR: where the game writes; empty = the program's folder
    std::vector<std::string> matchPlayers;  // --match P0 P1
    std::optional<uint32_t> seed;           // --seed S
    std::optional<int32_t> lives;           // --lives N, 1 … 99
    std::optional<uint8_t> options;         // --options HEX
    std::optional<int64_t> maxTicks;        // --max-ticks T
    std::string replay;                     // --replay FILE
    std::string record;                     // --record FILE
};

// Parses argv; on a bad command line returns nothing and fills error with what to tell the user.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

}  // namespace shell

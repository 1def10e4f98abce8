#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace shell {

// Everything the command line can ask for. Players and tools rely on these switches: extend,
// never rename.
struct CommandLine {
    bool help = false;       // --help: print the usage and stop
    bool version = false;    // --version: print the version line and stop
    bool window = false;     // --window: start in a 640×480 window
    bool headless = false;   // --headless: no window, no sound device, as fast as possible
    std::string script;      // --script FILE
    std::string dataFolder;  // --data DIR: where the game writes; empty = the usual place
    std::vector<std::string> matchPlayers;  // --match P0 P1
    std::optional<uint32_t> seed;           // --seed S
    std::optional<int32_t> lives;           // --lives N, 1 … 99
    std::optional<uint8_t> options;         // --options HEX
    std::optional<int64_t> maxTicks;        // --max-ticks T
    std::string replay;                     // --replay FILE
    std::string record;                     // --record FILE
    // A lobby's settings: choosing the network player opens this session without the pages.
    std::string hostSession;          // --host SESSION: create it
    std::string joinAddress;          // --join HOST[:PORT]: join the one there
    std::optional<std::string> name;  // --name NAME: the player's name in the session
    std::optional<uint16_t> port;     // --port P: where a created session listens
};

// Parses argv; on a bad command line returns nothing and fills error with what to tell the user.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

// What is wrong with the lobby's settings (--host, --join, --name, --port), or empty.
std::string LobbyProblem(const CommandLine& cl);
// Every form of the command line, one a line, as --help prints them and a bad command line
// reminds of them.
std::string UsageText();
// --help: the forms, each with what it does.
std::string HelpText();

}  // namespace shell

// libFuzzer target for the command line, its arguments separated by NUL bytes: any arguments are
// either understood, with values the game can run with, or refused with a message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "match/initial_lives.h"
#include "shell/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    std::string error;
    const auto cl = shell::ParseCommandLine(args, error);
    if (!cl) {
        if (error.empty()) std::abort();
        return 0;
    }
    // --help and --version print their lines and stop: nothing else of the line is used.
    if (cl->help || cl->version) return 0;
    if (cl->lives && !match::IsValidInitialLives(*cl->lives)) std::abort();
    if (!cl->dataFolder.empty() && cl->dataFolder.back() != '/') std::abort();
    if ((!cl->script.empty() || !cl->matchPlayers.empty()) && !cl->headless) std::abort();
    return 0;
}

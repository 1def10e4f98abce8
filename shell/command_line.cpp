/*
 * Turns the program's argument list into a CommandLine, and builds the usage and help texts from
 * one table of forms. ParseCommandLine walks the arguments with a Reader and hands each option to
 * ParseOne. The Reader holds a reference to the caller's error string, so the first failure stops
 * parsing with its message already set. Once every argument is read, ParseCommandLine checks how
 * --headless combines with --script, --match and --replay. LobbyProblem checks the lobby switches
 * separately, and UsageText and HelpText both print from the Forms table.
 */
#include "shell/command_line.h"

#include <array>
#include <charconv>

#include "platform/session.h"
#include "platform/sjis.h"
#include "match/initial_lives.h"

namespace shell {

namespace {

// One command-line form: UsageText prints only its words, and HelpText prints its words followed
// by its meaning.
struct Form {
    const char* words;    // after "tessarok"
    const char* meaning;  // one line for --help
};

// The README's command line, form by form; new switches join this table.
constexpr std::array<Form, 11> Forms{{
    {"[--window] [--data DIR]", "the game, full screen (--window: in a 640×480 window)"},
    {"--replay FILE [--window] [--data DIR]", "play a replay file straight away"},
    {"--headless --script FILE [--record FILE] [--data DIR]",
     "no window, no sound: run a script, print a JSON summary"},
    {"--headless --match P0 P1 [--seed S] [--lives N] [--options HEX] [--max-ticks T] "
     "[--record FILE] [--data DIR]",
     "a headless match; P0 and P1 are idle or duvor0 … duvor3"},
    {"--headless --replay FILE [--options HEX] [--max-ticks T] [--data DIR]",
     "play a replay file headless to its end and print its summary"},
    {"... --host SESSION --name NAME [--port P]",
     "any of the above, hosting a network session as a lobby would"},
    {"... --join HOST[:PORT] --name NAME", "any of the above, joining a network session"},
    {"--headless --match duvorN ruZEV --host SESSION --name NAME [--port P] [--lives N] "
     "[--max-ticks T]",
     "a headless network match: seat 0 the computer here, seat 1 whoever joins (30 s)"},
    {"--headless --match duvorN ruZEV --join HOST[:PORT] --name NAME [--lives N] [--max-ticks T]",
     "the same, joining: seat 1 the host's player"},
    {"--help", "print this help"},
    {"--version", "print the version"},
}};

// Succeeds only when from_chars consumes the whole text. "12x" fails because ptr stops before end,
// and a value outside T's range fails with result_out_of_range, so "300" is rejected for a
// uint8_t.
template <typename T>
bool ParseNumber(const std::string& text, T& out, int base = 10) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, base);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Hands out the arguments strictly in order: next_ only grows, so each argument is taken exactly
// once, either as an option or as a value.
class Reader {
public:
    Reader(const std::vector<std::string>& args, std::string& error) : args_(args), error_(error) {}
    bool More() const { return next_ < args_.size(); }
    const std::string& Take() { return args_[next_++]; }
    // The next argument becomes the value whatever it looks like, so "--data --window" stores
    // "--window" as the folder.
    bool Value(const std::string& option, std::string& out) {
        if (!More()) return Fail(option + " needs a value");
        out = Take();
        return true;
    }
    template <typename T>
    bool Number(const std::string& option, std::optional<T>& out, int base = 10) {
        std::string text;
        if (!Value(option, text)) return false;
        T value{};
        // from_chars accepts no prefix, so a leading lowercase "0x" is dropped first: "0x1F" and
        // "1F" both give 31, while "0X1F" fails.
        if (base == 16 && text.rfind("0x", 0) == 0) text = text.substr(2);
        if (!ParseNumber(text, value, base)) return Fail(option + ": not a number: " + text);
        out = value;
        return true;
    }
    // Always returns false, so callers can return its result directly.
    bool Fail(const std::string& message) {
        error_ = message;
        return false;
    }

private:
    const std::vector<std::string>& args_;
    std::string& error_;
    size_t next_ = 0;
};

// Called only after the number has parsed, because the && in ParseOne stops at a failed parse, so
// the value is set here.
bool CheckLives(Reader& in, int32_t lives) {
    if (match::IsValidInitialLives(lives)) return true;
    return in.Fail("--lives: a match starts with " + std::to_string(match::MinInitialLives) +
                   " to " + std::to_string(match::MaxInitialLives) + " lives, not " +
                   std::to_string(lives));
}

// Flags return true through their assignment. A repeated option overwrites its earlier value, so
// the last one wins.
bool ParseOne(Reader& in, CommandLine& cl) {
    const std::string option = in.Take();
    if (option == "--help" || option == "-h") return cl.help = true;
    if (option == "--version") return cl.version = true;
    if (option == "--window") return cl.window = true;
    if (option == "--headless") return cl.headless = true;
    if (option == "--script") return in.Value(option, cl.script);
    if (option == "--data") return in.Value(option, cl.dataFolder);
    if (option == "--replay") return in.Value(option, cl.replay);
    if (option == "--record") return in.Value(option, cl.record);
    if (option == "--seed") return in.Number(option, cl.seed);
    if (option == "--lives") return in.Number(option, cl.lives) && CheckLives(in, *cl.lives);
    if (option == "--options") return in.Number(option, cl.options, 16);
    if (option == "--max-ticks") return in.Number(option, cl.maxTicks);
    if (option == "--host") return in.Value(option, cl.hostSession);
    if (option == "--join") return in.Value(option, cl.joinAddress);
    if (option == "--port") return in.Number(option, cl.port);
    if (option == "--name") {
        cl.name.emplace();
        return in.Value(option, *cl.name);
    }
    // Takes exactly the next two arguments, and a second --match replaces the first pair.
    if (option == "--match") {
        cl.matchPlayers.resize(2);
        return in.Value(option, cl.matchPlayers[0]) && in.Value(option, cl.matchPlayers[1]);
    }
    return in.Fail("unknown option: " + option);
}

}  // namespace

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine cl;
    Reader in(args, error);
    while (in.More())
        if (!ParseOne(in, cl)) return std::nullopt;
    // --help and --version skip every combination check, so "--help --script x" still succeeds.
    if (cl.help || cl.version) return cl;
    const bool headlessJob = !cl.script.empty() || !cl.matchPlayers.empty();
    if (headlessJob && !cl.headless) {
        error = "--script and --match need --headless";
        return std::nullopt;
    }
    // --headless with only --replay is a valid job.
    if (cl.headless && !headlessJob && cl.replay.empty()) {
        error = "--headless needs --script, --match or --replay";
        return std::nullopt;
    }
    // A non-empty folder always ends in '/', so "saves" becomes "saves/". An empty folder stays
    // empty, which keeps the usual place.
    if (!cl.dataFolder.empty() && cl.dataFolder.back() != '/') cl.dataFolder += '/';
    return cl;
}

// The checks run in a fixed order and only the first problem is reported: --join with --port
// reports the port, even if --name is missing too.
std::string LobbyProblem(const CommandLine& cl) {
    const bool host = !cl.hostSession.empty(), join = !cl.joinAddress.empty();
    if (host && join) return "--host and --join exclude each other";
    if (!host && !join) {
        if (cl.name || cl.port) return "--name and --port go with --host or --join";
        return "";
    }
    if (cl.port && join) return "--port goes with --host; a joiner writes HOST:PORT";
    // True only when a port was given and it is 0. An absent optional never equals 0, and values
    // above 65535 already fail to parse as uint16_t.
    if (cl.port == 0) return "--port must be 1 to 65535";
    if (!cl.name) return "--host and --join need --name NAME";
    const size_t bytes = platform::SjisLength(*cl.name);
    // Length is counted in Shift-JIS bytes, as SjisLength reports it, not in UTF-8 bytes or
    // characters.
    if (bytes == 0 || bytes > platform::MaxPlayerNameBytes)
        return "--name must be 1 to " + std::to_string(platform::MaxPlayerNameBytes) +
               " Shift-JIS bytes: " + *cl.name;
    return "";
}

// The first line starts with "usage: " and the later ones with seven spaces, so every "tessarok"
// lines up in one column.
std::string UsageText() {
    std::string text;
    for (const Form& form : Forms)
        text += std::string(text.empty() ? "usage: " : "       ") + "tessarok " + form.words + "\n";
    return text;
}

std::string HelpText() {
    std::string text = "Tessarok X: a two-seat falling-block puzzle game.\n\n";
    for (const Form& form : Forms)
        text += std::string("  tessarok ") + form.words + "\n      " + form.meaning + "\n";
    text +=
        "\nOptions, players, records and replays are kept in $XDG_DATA_HOME/tessarok\n"
        "(else ~/.local/share/tessarok), or beside the program in a build folder;\n"
        "--data DIR keeps them in DIR.\n";
    return text;
}

}  // namespace shell

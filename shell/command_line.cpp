#include "shell/command_line.h"

#include <charconv>

#include "match/initial_lives.h"

namespace shell {

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out, int base = 10) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out, base);
    return ec == std::errc() && ptr == end && !text.empty();
}

class Reader {
public:
    Reader(const std::vector<std::string>& args, std::string& error) : args_(args), error_(error) {}
    bool More() const { return next_ < args_.size(); }
    const std::string& Take() { return args_[next_++]; }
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
        if (base == 16 && text.rfind("0x", 0) == 0) text = text.substr(2);
        if (!ParseNumber(text, value, base)) return Fail(option + ": not a number: " + text);
        out = value;
        return true;
    }
    bool Fail(const std::string& message) {
        error_ = message;
        return false;
    }

private:
    const std::vector<std::string>& args_;
    std::string& error_;
    size_t next_ = 0;
};

bool CheckLives(Reader& in, int32_t lives) {
    if (match::IsValidInitialLives(lives)) return true;
    return in.Fail("--lives: a match starts with " + std::to_string(match::MinInitialLives) +
                   " to " + std::to_string(match::MaxInitialLives) + " lives, not " +
                   std::to_string(lives));
}

bool ParseOne(Reader& in, CommandLine& cl) {
    const std::string option = in.Take();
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
    const bool headlessJob = !cl.script.empty() || !cl.matchPlayers.empty();
    if (headlessJob && !cl.headless) {
        error = "--script and --match need --headless";
        return std::nullopt;
    }
    if (cl.headless && !headlessJob && cl.replay.empty()) {
        error = "--headless needs --script, --match or --replay";
        return std::nullopt;
    }
    if (!cl.dataFolder.empty() && cl.dataFolder.back() != '/') cl.dataFolder += '/';
    return cl;
}

}  // namespace shell

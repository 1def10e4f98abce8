/*
 * Script commands whose effects take real time. WaitScene runs frames one at a time until the game
 * reaches a scene, stops, or its lobby fails, bounded by a wall-clock deadline. Sleep feeds the
 * window's frame timer with the milliseconds that pass, as a live window would. Both parse their
 * raw arguments here.
 */
#include "shell/script_real_time.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/clock.h"

namespace shell {

namespace {

std::optional<uint8_t> SceneNumber(const std::string& text) {
    uint8_t scene = 0;
    const char* end = text.data() + text.size();
    // from_chars into uint8_t rejects values above 255 and signs; the pointer check below rejects
    // trailing text.
    const auto [ptr, ec] = std::from_chars(text.data(), end, scene);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return scene;
}

// A decimal number of seconds, as wait-scene and sleep take it.
std::optional<double> Seconds(const std::string& text) {
    // Requiring a leading digit rejects "-1", " 2" and ".5", which strtod alone would accept.
    // Trailing text fails the end check below.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return std::nullopt;
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return seconds;
}

}  // namespace

bool WaitScene(GameWindow& window, const std::string& argument, std::string& error) {
    Game& g = window.g;
    std::istringstream words(argument);
    std::string sceneText, secondsText = "10";
    // When the argument has only one word, the second extraction finds nothing and secondsText
    // keeps its default of "10".
    words >> sceneText >> secondsText;
    const auto scene = SceneNumber(sceneText);
    const auto seconds = Seconds(secondsText);
    if (!scene || !seconds) return (error = "wait-scene needs a scene number and seconds"), false;
    const double end = platform::SteadyMilliseconds() + *seconds * 1000;
    // Termination or a failed lobby also ends the loop and returns true, so the caller must check
    // those itself.
    while (g.Scene != *scene && !g.Terminated && !LobbyFailed(g)) {
        // The deadline is checked before each frame, so a scene already reached returns true
        // without running any frame.
        if (platform::SteadyMilliseconds() > end) {
            error = "scene " + sceneText + " not reached within " + secondsText +
                    " s; the game is in scene " + std::to_string(g.Scene);
            return false;
        }
        window.RunFrame(1);
    }
    return true;
}

// Each firing is granted the ticks the time since the last one grants, as in the window.
bool Sleep(GameWindow& window, const std::string& argument, std::string& error) {
    const auto seconds = Seconds(argument);
    if (!seconds) return (error = "sleep needs seconds"), false;
    const auto now = [] { return static_cast<int64_t>(platform::SteadyMilliseconds()); };
    const int64_t end = now() + static_cast<int64_t>(*seconds * 1000);
    int64_t lastFiring = now();
    while (now() < end && !window.g.Terminated) {
        // Sleeping at least 1 ms keeps the loop from spinning when the idle time is zero or
        // negative.
        platform::SleepMilliseconds(std::max(window.TimerIdleMilliseconds(), 1));
        const int64_t firing = now();
        // If no whole millisecond has passed, no firing is made and the loop waits again.
        if (firing == lastFiring) continue;
        // The timer receives all the milliseconds since the last firing, so time spent sleeping is
        // counted.
        window.OnFrameTimer(static_cast<int>(firing - lastFiring));
        lastFiring = firing;
    }
    return true;
}

bool LobbyFailed(const Game& g) {
    // With no lobby this is false whatever the opening failure says.
    return g.network->Lobby && !g.network->OpeningFailure().empty();
}

}  // namespace shell

#pragma once
#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What the replay screen lists: the dated folders under "Replay" in the order of their dates, and
// for each file the match it holds as its header tells.
namespace records {

// A date folder's name read back: "26年12 月 8 日" is year 26, month 12, day 8.
struct ReplayDate {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const ReplayDate&) const = default;
};

// The date a folder's name stands for, or nothing for a folder the game did not name.
std::optional<ReplayDate> ParseReplayDateFolder(std::string_view name);

// Orders two folder names under "Replay": dated folders by their dates, before the other folders,
// which keep the order of their names.
bool ReplayFolderBefore(const std::string& a, const std::string& b);

// A replay file as the list shows it.
struct ReplaySummary {
    bool playable = false;  // this version's file with two seats and a whole header
    std::array<std::string, 2> names;
    int32_t initialLives = 0;
    uint32_t lastTick = 0;  // of the last recorded key; 0 when no key was recorded
};

// The file at path, read through: its header and its last event.
ReplaySummary SummariseReplayFile(const std::string& path);

}  // namespace records

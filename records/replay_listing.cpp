#include "records/replay_listing.h"

#include <charconv>

#include "platform/files.h"
#include "records/replay_file.h"

namespace records {

namespace {

// Reads a decimal number at the front of text and the literal after it; false when either is
// not there.
bool Field(std::string_view& text, int& number, std::string_view after) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end == text.data()) return false;
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    if (text.substr(0, after.size()) != after) return false;
    text.remove_prefix(after.size());
    return true;
}

}  // namespace

std::optional<ReplayDate> ParseReplayDateFolder(std::string_view name) {
    // The pattern 'yy"年"m "月" d "日"' of the recorder.
    ReplayDate date;
    if (!Field(name, date.year, "年") || !Field(name, date.month, " 月 ") ||
        !Field(name, date.day, " 日") || !name.empty())
        return std::nullopt;
    return date;
}

bool ReplayFolderBefore(const std::string& a, const std::string& b) {
    const auto dateA = ParseReplayDateFolder(a), dateB = ParseReplayDateFolder(b);
    if (dateA && dateB) return *dateA != *dateB ? *dateA < *dateB : a < b;
    if (dateA || dateB) return dateA.has_value();
    return a < b;
}

ReplaySummary SummariseReplayFile(const std::string& path) {
    ReplaySummary summary;
    ReplayFileContents file = OpenReplayFile(path);
    if (file.status != ReplayReadStatus::Ok) return summary;
    summary.playable = true;
    summary.names = file.header.names;
    summary.initialLives = file.header.initialLives;
    // The length is the last event's tick: the events are read through, a few hundred at a time.
    for (; !file.events.Empty(); file.events.Pop()) summary.lastTick = file.events.Front().tick;
    return summary;
}

}  // namespace records

#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes.h"

// The replay file: an 820-byte header with the match's starting conditions, then one 8-byte
// event per tick at which a seat had a key pending. The layout is drawn in replay_file.cpp.
namespace records {

constexpr const char* ReplayVersion = "1.1029";
constexpr const char* ReplayFormatText = "Tessarok Replay File ver 1.1029";
constexpr size_t ReplayHeaderSize = 820;
constexpr size_t ReplayEventSize = 8;
// The largest file playback accepts: 32 MiB, four million events, a key on every tick of nineteen
// hours. A real match is a few hundred kilobytes at most; anything larger is refused unread.
constexpr uint64_t MaxReplayFileSize = uint64_t{32} << 20;

struct ReplayHeader {
    std::string formatText = ReplayFormatText;  // UTF-8 here, as read from the file
    uint8_t seatsMinusOne = 1;
    std::array<std::string, 2> names;  // UTF-8 in memory
    std::array<uint8_t, 2> computer{};
    std::array<int32_t, 2> level{};
    std::array<int16_t, 16> keyItems{};  // the sixteen bindings in key item order
    uint32_t seed = 0;
    uint8_t bugs = 0;
    int32_t initialLives = 3;
};

struct ReplayEvent {
    uint32_t tick = 0;
    std::array<int16_t, 2> keys{};  // each seat's PendingKey, 0 = none

    bool operator==(const ReplayEvent&) const = default;
};

void WriteReplayHeader(platform::ByteWriter& out, const ReplayHeader& header);
void WriteReplayEvent(platform::ByteWriter& out, const ReplayEvent& event);

// How far a file could be read.
enum class ReplayReadStatus {
    Ok,
    WrongVersion,  // the format text is not ours (an empty or tiny file lands here too)
    WrongSeats,    // a seat count other than two
    ShortHeader,   // the right format text, but the header stops before its end
    TooLarge,      // a replay, but larger than MaxReplayFileSize
};

// A replay's events in file order, read from the bytes after the header only as they are asked
// for, a few hundred at a time, so a long replay is never held whole. Only whole events: a cut
// last event is dropped.
class ReplayEventReader {
public:
    // Up to count more bytes of the events; fewer only at their end.
    using Source = std::function<std::vector<uint8_t>(size_t count)>;

    ReplayEventReader() = default;  // no events
    explicit ReplayEventReader(Source source);

    bool Empty() const { return next_ == buffered_.size(); }
    const ReplayEvent& Front() const { return buffered_[next_]; }
    void Pop();

private:
    void Refill();

    Source source_;  // empty once it has given its last byte
    std::vector<ReplayEvent> buffered_;
    size_t next_ = 0;
};

struct ReplayFileContents {
    ReplayReadStatus status = ReplayReadStatus::WrongVersion;
    ReplayHeader header;
    ReplayEventReader events;  // none unless the status is Ok
};

// Reads a replay from bytes in memory, which the events keep. Never reads past the end: a
// truncated file gives the events it holds, anything that is not a replay gives a status and no
// events.
ReplayFileContents ReadReplayFile(std::vector<uint8_t> bytes);
// Opens a replay file: the header is read at once, the events as they are taken from the reader,
// which keeps the file open. A missing file reads as an empty one.
ReplayFileContents OpenReplayFile(const std::string& path);

// What the player is told when a file cannot be played; empty for Ok.
std::string ReplayRefusalMessage(const ReplayFileContents& contents);

}  // namespace records

// Replay file layout, little-endian, names and texts in Shift-JIS:
//
//   offset  size  type              content
//   ------  ----  ----------------  ------------------------------------------------------------
//        0   256  short string      format text: length 31, "Tessarok Replay File ver 1.1029",
//        zeros
//      256     1  byte              number of seats minus one (always 1)
//      257   256  short string      seat 0 Name (bytes after the name are not significant)
//      513     1  byte              seat 0 Computer flag (1 = the computer opponent plays it)
//      514     4  int32             seat 0 computer opponent's level 0…3; 0 for a person
//      518   256  short string      seat 1 Name
//      774     1  byte              seat 1 Computer flag
//      775     4  int32             seat 1 computer opponent's level
//      779    32  16 × int16        KeyBindings in key item order (seat 0's eight, seat 1's eight)
//      811     4  uint32            the random seed at match start, before the match's first draw
//      815     1  byte              the "バグあり" option: 1 on, 0 off
//      816     4  int32             InitialLives (1 … 99; anything else is read as 3)
//      820                          events to the end of the file, no count, no trailer:
//
//   event   size  type
//       +0     4  uint32            tick (the match's first tick is 1), increasing
//       +4     2  int16             seat 0 PendingKey, 0 = none
//       +6     2  int16             seat 1 PendingKey, 0 = none
//
// A file larger than MaxReplayFileSize is refused; the events of the others are read as they are
// played.
#include "records/replay_file.h"

#include <algorithm>
#include <memory>

#include "match/initial_lives.h"
#include "platform/file_reader.h"
#include "platform/sjis.h"

namespace records {

namespace {

constexpr size_t StringSlot = 256;
// Events taken from the file at a time: 4 KiB.
constexpr size_t EventsPerRead = 512;

// The header from the file's first bytes; what follows the header is not looked at.
ReplayReadStatus ReadReplayHeader(std::span<const uint8_t> bytes, ReplayHeader& h) {
    platform::ByteReader in(bytes);
    // The format text decides first: a file too short to hold it is not one of ours either.
    std::string text;
    if (bytes.size() >= StringSlot) in.ShortString(text, StringSlot);
    h.formatText = platform::SjisToUtf8(text);
    if (h.formatText != ReplayFormatText) return ReplayReadStatus::WrongVersion;
    if (bytes.size() < ReplayHeaderSize) return ReplayReadStatus::ShortHeader;
    in.U8(h.seatsMinusOne);
    for (int seat = 0; seat < 2; ++seat) {
        std::string name;
        in.ShortString(name, StringSlot);
        h.names[seat] = platform::SjisToUtf8(name);
        in.U8(h.computer[seat]);
        in.I32(h.level[seat]);
    }
    for (int16_t& code : h.keyItems) in.I16(code);
    in.U32(h.seed);
    in.U8(h.bugs);
    in.I32(h.initialLives);
    // The lives the match was played with, so the replay shows that match; a count no match can
    // start with is damage and plays as the default.
    h.initialLives = match::InitialLivesOrDefault(h.initialLives);
    return h.seatsMinusOne == 1 ? ReplayReadStatus::Ok : ReplayReadStatus::WrongSeats;
}

// The header from head, the file's first bytes; the events come from source when the file is a
// replay no larger than playback accepts.
ReplayFileContents ReadReplay(std::span<const uint8_t> head, uint64_t fileSize,
                              ReplayEventReader::Source source) {
    ReplayFileContents file;
    file.status = ReadReplayHeader(head, file.header);
    if (file.status == ReplayReadStatus::Ok && fileSize > MaxReplayFileSize)
        file.status = ReplayReadStatus::TooLarge;
    if (file.status == ReplayReadStatus::Ok) file.events = ReplayEventReader(std::move(source));
    return file;
}

}  // namespace

void WriteReplayHeader(platform::ByteWriter& out, const ReplayHeader& header) {
    out.ShortString(platform::Utf8ToSjis(header.formatText), StringSlot);
    out.U8(header.seatsMinusOne);
    for (int seat = 0; seat < 2; ++seat) {
        out.ShortString(
            platform::Utf8ToSjis(platform::CutToSjisBytes(header.names[seat], StringSlot - 1)),
            StringSlot);
        out.U8(header.computer[seat]);
        out.I32(header.level[seat]);
    }
    for (const int16_t code : header.keyItems) out.I16(code);
    out.U32(header.seed);
    out.U8(header.bugs);
    out.I32(header.initialLives);
}

void WriteReplayEvent(platform::ByteWriter& out, const ReplayEvent& event) {
    out.U32(event.tick);
    out.I16(event.keys[0]);
    out.I16(event.keys[1]);
}

ReplayEventReader::ReplayEventReader(Source source) : source_(std::move(source)) {
    Refill();
}

void ReplayEventReader::Pop() {
    if (Empty()) return;
    if (++next_ == buffered_.size()) Refill();
}

void ReplayEventReader::Refill() {
    buffered_.clear();
    next_ = 0;
    if (!source_) return;
    const std::vector<uint8_t> bytes = source_(EventsPerRead * ReplayEventSize);
    if (bytes.size() < EventsPerRead * ReplayEventSize) source_ = nullptr;
    platform::ByteReader in(bytes);
    while (in.Remaining() >= ReplayEventSize) {
        ReplayEvent& event = buffered_.emplace_back();
        in.U32(event.tick);
        in.I16(event.keys[0]);
        in.I16(event.keys[1]);
    }
}

ReplayFileContents ReadReplayFile(std::vector<uint8_t> bytes) {
    const auto kept = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
    size_t at = std::min(kept->size(), ReplayHeaderSize);
    return ReadReplay(*kept, kept->size(), [kept, at](size_t count) mutable {
        const size_t from = at;
        at += std::min(count, kept->size() - from);
        return std::vector<uint8_t>(kept->begin() + static_cast<std::ptrdiff_t>(from),
                                    kept->begin() + static_cast<std::ptrdiff_t>(at));
    });
}

ReplayFileContents OpenReplayFile(const std::string& path) {
    const auto reader = std::make_shared<platform::FileReader>(path);
    const std::vector<uint8_t> head = reader->Read(ReplayHeaderSize);
    return ReadReplay(head, reader->Size(), [reader](size_t count) { return reader->Read(count); });
}

std::string ReplayRefusalMessage(const ReplayFileContents& contents) {
    switch (contents.status) {
        case ReplayReadStatus::Ok:
            return "";
        case ReplayReadStatus::WrongVersion:
            return "このファイルは" + contents.header.formatText + "です。このテサロクは ver " +
                   ReplayVersion +
                   "なので、再生できません。リプレイファイルには、過去のバージョンとの互換性は保た"
                   "れて"
                   "おりません";
        case ReplayReadStatus::WrongSeats:
            // The game has exactly two seats and always writes 1; another count would seat
            // players that do not exist.
            return "このリプレイファイルは二人対戦のものではないので、再生できません。";
        case ReplayReadStatus::ShortHeader:
            return "このリプレイファイルは途中で切れているので、再生できません。";
        case ReplayReadStatus::TooLarge:
            return "このリプレイファイルは大きすぎるので、再生できません。";
    }
    return "";
}

}  // namespace records

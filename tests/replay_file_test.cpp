// The replay file's bytes: the header field by field at its offsets, events, and every way a file
// can be wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "platform/bytes.h"
#include "records/replay_file.h"
#include "replay_events.h"

using records::ReadReplayFile;
using records::ReplayEvent;
using records::ReplayHeader;
using records::ReplayReadStatus;

namespace {

// A header whose values are easy to find at their offsets: a Shift-JIS name, a computer-controlled
// second seat at level 3, key items 100 to 115, a seed, bugs set to 1 and two starting lives.
ReplayHeader SampleHeader() {
    ReplayHeader h;
    h.names = {"テスト", "duvor"};
    h.computer = {0, 1};
    h.level = {0, 3};
    for (int i = 0; i < 16; ++i) h.keyItems[i] = static_cast<int16_t>(100 + i);
    h.seed = 0xA1B2C3D4;
    h.bugs = 1;
    h.initialLives = 2;
    return h;
}

// The header followed by the events in order.
std::vector<uint8_t> FileOf(const ReplayHeader& h, const std::vector<ReplayEvent>& events) {
    platform::ByteWriter out;
    records::WriteReplayHeader(out, h);
    for (const ReplayEvent& e : events) records::WriteReplayEvent(out, e);
    return out.Take();
}

// Reads a little-endian 32-bit value. The top byte is widened to uint32_t before its shift by 24,
// because shifting the int it would otherwise be promoted to could overflow for bytes of 0x80 and
// above.
uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t{b[at + 3]} << 24;
}

}  // namespace

// Byte 0 holds the format text's length, 31, with the text at 1 to 31 and byte 32 zero. Byte 256
// is the seat count minus one. Each seat has a length-prefixed name, a computer flag byte and a
// 32-bit level: seat 0 at 257, 513 and 514, and seat 1 at 518, 774 and 775. Sixteen 16-bit key
// items start at 779, then come the seed at 811, bugs at 815 and starting lives at 816. The first
// event's tick is at 820, followed by its two 16-bit keys.
TEST(ReplayFile, HeaderFieldsLieAtTheirOffsets) {
    const auto bytes = FileOf(SampleHeader(), {{7, {65, -1}}});
    // 820 header bytes plus one 8-byte event.
    ASSERT_EQ(bytes.size(), 820u + 8u);
    EXPECT_EQ(bytes[0], 31);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 32),
              "Tessarok Replay File ver 1.1029");
    EXPECT_EQ(bytes[32], 0);
    EXPECT_EQ(bytes[256], 1);
    // "テスト" in Shift-JIS: 83 65 83 58 83 67.
    EXPECT_EQ(bytes[257], 6);
    EXPECT_EQ(bytes[258], 0x83);
    EXPECT_EQ(bytes[259], 0x65);
    EXPECT_EQ(bytes[513], 0);
    EXPECT_EQ(U32At(bytes, 514), 0u);
    EXPECT_EQ(bytes[518], 5);
    EXPECT_EQ(bytes[519], 'd');
    EXPECT_EQ(bytes[774], 1);
    EXPECT_EQ(U32At(bytes, 775), 3u);
    EXPECT_EQ(bytes[779], 100);  // first key item, little-endian
    EXPECT_EQ(bytes[780], 0);
    EXPECT_EQ(bytes[809], 115);  // sixteenth key item
    EXPECT_EQ(U32At(bytes, 811), 0xA1B2C3D4u);
    EXPECT_EQ(bytes[815], 1);
    EXPECT_EQ(U32At(bytes, 816), 2u);
    EXPECT_EQ(U32At(bytes, 820), 7u);
    EXPECT_EQ(bytes[824], 65);
    EXPECT_EQ(bytes[826], 0xFF);  // −1 as a signed 16-bit key
    EXPECT_EQ(bytes[827], 0xFF);
}

TEST(ReplayFile, ReadsBackWhatWasWritten) {
    const ReplayHeader h = SampleHeader();
    const std::vector<ReplayEvent> events{{1, {68, 0}}, {30, {0, 102}}, {31, {83, 101}}};
    // Every header field and every event must come back unchanged.
    auto file = ReadReplayFile(FileOf(h, events));
    ASSERT_EQ(file.status, ReplayReadStatus::Ok);
    EXPECT_EQ(file.header.names, h.names);
    EXPECT_EQ(file.header.computer, h.computer);
    EXPECT_EQ(file.header.level, h.level);
    EXPECT_EQ(file.header.keyItems, h.keyItems);
    EXPECT_EQ(file.header.seed, h.seed);
    EXPECT_EQ(file.header.bugs, h.bugs);
    EXPECT_EQ(file.header.initialLives, h.initialLives);
    EXPECT_EQ(TakeAllEvents(file.events), events);
}

// The header keeps the lives the match started with; a count no match can start with is damage
// and plays as the default 3.
TEST(ReplayFile, StartingLivesOutsideOneToNinetyNineReadAsThree) {
    const struct {
        int32_t stored, read;
    } cases[] = {{1, 1}, {5, 5}, {99, 99}, {0, 3}, {-4, 3}, {100, 3}, {INT32_MAX, 3}};
    for (const auto& c : cases) {
        ReplayHeader h = SampleHeader();
        h.initialLives = c.stored;
        EXPECT_EQ(ReadReplayFile(FileOf(h, {})).header.initialLives, c.read) << c.stored;
    }
}

TEST(ReplayFile, DamagedFilesGiveAStatusAndOnlyWholeEvents) {
    const auto good = FileOf(SampleHeader(), {{5, {65, 0}}, {9, {68, 0}}});
    auto wrongVersion = good;
    wrongVersion[31] = '8';  // "… ver 1.1028"
    auto oneSeat = good;
    oneSeat[256] = 0;
    auto threeSeats = good;
    threeSeats[256] = 2;
    // Dropping 3 bytes leaves the second event with 5 of its 8 bytes, so only the first event is
    // returned.
    const std::vector<uint8_t> cutEvent(good.begin(), good.end() - 3);
    // Exactly the header: a valid file with no events.
    const std::vector<uint8_t> headerOnly(good.begin(), good.begin() + 820);
    const std::vector<uint8_t> cutHeader(good.begin(), good.begin() + 600);
    // The 256 bytes hold the format text but no seat data.
    const std::vector<uint8_t> textOnly(good.begin(), good.begin() + 256);
    const std::vector<uint8_t> tiny(good.begin(), good.begin() + 20);

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        ReplayReadStatus status;
        size_t events;
    } cases[] = {
        {"empty", {}, ReplayReadStatus::WrongVersion, 0},
        {"shorter than the format text", tiny, ReplayReadStatus::WrongVersion, 0},
        {"other version", wrongVersion, ReplayReadStatus::WrongVersion, 0},
        {"one seat", oneSeat, ReplayReadStatus::WrongSeats, 0},
        {"three seats", threeSeats, ReplayReadStatus::WrongSeats, 0},
        {"format text only", textOnly, ReplayReadStatus::ShortHeader, 0},
        {"cut in the header", cutHeader, ReplayReadStatus::ShortHeader, 0},
        {"header only", headerOnly, ReplayReadStatus::Ok, 0},
        {"cut in the second event", cutEvent, ReplayReadStatus::Ok, 1},
        {"whole", good, ReplayReadStatus::Ok, 2},
    };
    for (const Case& c : cases) {
        auto file = ReadReplayFile(c.bytes);
        EXPECT_EQ(file.status, c.status) << c.what;
        EXPECT_EQ(TakeAllEvents(file.events).size(), c.events) << c.what;
        // A refusal message exists exactly when the status is not Ok.
        EXPECT_EQ(records::ReplayRefusalMessage(file).empty(), c.status == ReplayReadStatus::Ok)
            << c.what;
    }
}

// Events come from the file a few kilobytes at a time as they are taken, never all at once.
TEST(ReplayFile, EventsAreReadAsTheyAreTaken) {
    std::vector<ReplayEvent> written;
    for (uint32_t tick = 1; tick <= 10000; ++tick) written.push_back({tick, {65, 0}});
    const auto file = FileOf(SampleHeader(), written);
    // Bytes are handed to the reader as if the header had already been read, starting at offset
    // 820; handedOut tracks how far the reader has asked.
    size_t handedOut = 820;
    // The callback returns at most count bytes, and an empty vector once the file is used up.
    records::ReplayEventReader events([&](size_t count) {
        const size_t n = std::min(count, file.size() - handedOut);
        handedOut += n;
        return std::vector<uint8_t>(file.begin() + handedOut - n, file.begin() + handedOut);
    });
    // Constructing the reader fetches no more than 4096 bytes.
    EXPECT_LE(handedOut, 820u + 4096u);
    EXPECT_EQ(events.Front().tick, 1u);
    EXPECT_EQ(TakeAllEvents(events), written);
    // Taking every event drains the file exactly to its end.
    EXPECT_EQ(handedOut, file.size());
}

TEST(ReplayFile, WrongVersionMessageQuotesTheFilesText) {
    auto bytes = FileOf(SampleHeader(), {});
    bytes[31] = '8';
    // The message quotes the format text found in the file, here ending in 1.1028, next to the
    // version the game reads.
    EXPECT_EQ(records::ReplayRefusalMessage(ReadReplayFile(bytes)),
              "このファイルはTessarok Replay File ver 1.1028です。このテサロクは ver "
              "1.1029なので、再生できません。リプレイファイルには、過去のバージョンとの互換性は"
              "保たれておりません");
    // An empty file has no text at all.
    EXPECT_EQ(records::ReplayRefusalMessage(ReadReplayFile({})).rfind("このファイルはです。", 0),
              0u);
}

TEST(ReplayFile, RandomBytesNeverReadPastTheEnd) {
    // A fixed seed gives every run the same noise.
    std::mt19937 rng(7);
    const auto good = FileOf(SampleHeader(), {{5, {65, 0}}});
    for (int round = 0; round < 200; ++round) {
        // Half the rounds keep a valid header so the event reader sees the noise.
        std::vector<uint8_t> bytes = round % 2 ? good : std::vector<uint8_t>{};
        // Sizes below 1200 cover files cut inside the header as well as files with a few events.
        bytes.resize(rng() % 1200);
        // Odd rounds keep the header bytes up to 820 and randomize only what follows; even rounds
        // are noise throughout.
        for (size_t i = round % 2 ? 820 : 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(rng());
        auto file = ReadReplayFile(bytes);
        if (file.status == ReplayReadStatus::Ok) {
            // A readable file yields one event for each whole 8 bytes after the header, and a
            // partial tail is dropped.
            EXPECT_EQ(TakeAllEvents(file.events).size(), (bytes.size() - 820) / 8);
        }
    }
}

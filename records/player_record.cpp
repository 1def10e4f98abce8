// Player record file, "<name>.dat": exactly 29,337 bytes, little-endian, no header.
//
//   offset          size  content
//        0             4  matchCount (signed 32-bit)
//        4 + 293 × i  293  entry i, i = 0 … 99, oldest first
//   29,304             1  PersonalKeys (nonzero: apply the key slots when the player sits down)
//   29,305            32  keySlots: 16 × signed 16-bit virtual-key codes in key item order
//
// One entry, offsets from its start:
//
//        0           256  opponentName: length byte, then Shift-JIS bytes; the rest is filler
//      256             1  won (1 or 0)
//      257             4  fourLineClears in the first byte
//      261             4  threeLineClears in the first byte
//      265             4  livesMargin (signed) in the first byte
//      269             8  playedAt, IEEE 754 double
//      277             4  score (signed 32-bit)
//      281             4  selfKills in the first byte
//      285             4  livesGained in the first byte
//      289             4  kills in the first byte
//
// The byte-valued fields sit in 4-byte slots of which only the first byte counts; we write the
// other three as 0 and ignore them when reading.

#include "records/player_record.h"

#include <algorithm>

#include "platform/bytes.h"
#include "platform/sjis.h"

namespace records {

namespace {

constexpr size_t NameSlot = 256;
constexpr size_t MaxNameBytes = 255;

void ReadByteSlot(platform::ByteReader& reader, uint8_t& out) {
    if (reader.U8(out)) reader.Skip(3);
}

void WriteByteSlot(platform::ByteWriter& writer, uint8_t value) {
    writer.U8(value);
    writer.Zeros(3);
}

void ReadEntry(platform::ByteReader& reader, MatchEntry& entry) {
    std::string name;
    if (reader.ShortString(name, NameSlot)) entry.opponentName = platform::SjisToUtf8(name);
    reader.U8(entry.won);
    ReadByteSlot(reader, entry.fourLineClears);
    ReadByteSlot(reader, entry.threeLineClears);
    uint8_t margin = 0;
    if (reader.U8(margin)) {
        entry.livesMargin = static_cast<int8_t>(margin);
        reader.Skip(3);
    }
    reader.F64(entry.playedAt);
    reader.I32(entry.score);
    ReadByteSlot(reader, entry.selfKills);
    ReadByteSlot(reader, entry.livesGained);
    ReadByteSlot(reader, entry.kills);
}

void WriteEntry(platform::ByteWriter& writer, const MatchEntry& entry) {
    const std::string name =
        platform::Utf8ToSjis(platform::CutToSjisBytes(entry.opponentName, MaxNameBytes));
    writer.ShortString(name, NameSlot);
    writer.U8(entry.won);
    WriteByteSlot(writer, entry.fourLineClears);
    WriteByteSlot(writer, entry.threeLineClears);
    WriteByteSlot(writer, static_cast<uint8_t>(entry.livesMargin));
    writer.F64(entry.playedAt);
    writer.I32(entry.score);
    WriteByteSlot(writer, entry.selfKills);
    WriteByteSlot(writer, entry.livesGained);
    WriteByteSlot(writer, entry.kills);
}

}  // namespace

void ReadRecordFile(std::span<const uint8_t> bytes, PlayerRecord& record, bool& personalKeys) {
    platform::ByteReader reader(bytes);
    // A damaged count is still a count: never below none.
    if (reader.I32(record.matchCount)) record.matchCount = std::max(record.matchCount, 0);
    for (MatchEntry& entry : record.entries) ReadEntry(reader, entry);
    uint8_t flag = 0;
    if (reader.U8(flag)) personalKeys = flag != 0;
    for (int16_t& slot : record.keySlots) reader.I16(slot);
}

std::vector<uint8_t> WriteRecordFile(const PlayerRecord& record, bool personalKeys) {
    platform::ByteWriter writer;
    writer.I32(record.matchCount);
    for (const MatchEntry& entry : record.entries) WriteEntry(writer, entry);
    writer.U8(personalKeys ? 1 : 0);
    for (int16_t slot : record.keySlots) writer.I16(slot);
    return writer.Take();
}

}  // namespace records

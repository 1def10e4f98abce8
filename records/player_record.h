#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace records {

constexpr int EntryCount = 100;
constexpr int KeySlotCount = 16;

// One finished match seen from the record's owner.
struct MatchEntry {
    std::string opponentName;  // UTF-8; empty marks an empty entry
    uint8_t won = 0;
    uint8_t fourLineClears = 0;
    uint8_t threeLineClears = 0;
    int8_t livesMargin = 0;  // the owner's lives if it won, minus the winner's lives if it lost
    double playedAt = 0;     // days since 1899-12-30; both entries of one match share it
    int32_t score = 0;
    uint8_t selfKills = 0;
    uint8_t livesGained = 0;
    uint8_t kills = 0;

    bool operator==(const MatchEntry&) const = default;
};

// One player's record while an operation uses it.
struct PlayerRecord {
    // Every match ever finished, not limited to the 100 kept; never below 0.
    int32_t matchCount = 0;
    std::array<MatchEntry, EntryCount> entries;    // 0 the oldest, 99 the newest
    std::array<int16_t, KeySlotCount> keySlots{};  // key item order: seat 0's eight, then seat 1's
};

// The record buffers of the two seats. A buffer is allocated only while an operation or the
// records screen uses it; the operations refuse a seat whose buffer is missing.
using SeatRecords = std::array<std::shared_ptr<PlayerRecord>, 2>;

constexpr size_t RecordFileSize = 29337;

// Reads a record file into record and personalKeys as far as the bytes go; whatever lies past
// the end of a short file keeps its value.
void ReadRecordFile(std::span<const uint8_t> bytes, PlayerRecord& record, bool& personalKeys);
std::vector<uint8_t> WriteRecordFile(const PlayerRecord& record, bool personalKeys);

}  // namespace records

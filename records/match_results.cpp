#include "records/match_results.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/record_data.h"
#include "records/record_file_name.h"

namespace records {

void AppendMatchEntry(PlayerRecord& record, const match::Match& match, int seat, double playedAt) {
    const match::TPlayer& player = match.Seats[seat];
    const match::TPlayer& opponent = match.Seats[match::OpponentOf(seat)];

    std::move(record.entries.begin() + 1, record.entries.end(), record.entries.begin());
    // The count stops at the largest the file holds rather than turning negative.
    if (record.matchCount < std::numeric_limits<int32_t>::max()) ++record.matchCount;

    const bool won = match.WinnerSeat == seat;
    // A counter below zero counts as 0 on both sides, or a loser beaten by a winner below zero
    // would be recorded with a positive margin.
    const int32_t margin = won ? std::max(player.Lives, 0) : -std::max(opponent.Lives, 0);

    MatchEntry& entry = record.entries[EntryCount - 1];
    entry.opponentName = opponent.Name;
    entry.won = won ? 1 : 0;
    entry.fourLineClears = static_cast<uint8_t>(player.FourLineClears);
    entry.threeLineClears = static_cast<uint8_t>(player.ThreeLineClears);
    entry.livesMargin = static_cast<int8_t>(margin);
    entry.playedAt = playedAt;
    entry.score = player.Score;
    entry.selfKills = static_cast<uint8_t>(player.SelfKills);
    entry.livesGained = static_cast<uint8_t>(player.LivesGained);
    entry.kills = static_cast<uint8_t>(player.Kills);
}

void RecordMatchResults(const std::string& dataFolder, match::Match& match,
                        SeatRecords& seatRecords, bool replayPlayback) {
    // Both entries carry the same moment: the record screens pair them by it.
    const double playedAt = platform::LocalDateTime();

    // Both seats are named before either entry is written: seat 0's entry would otherwise name
    // an empty opponent, and an entry without an opponent counts as empty.
    for (int seat = 0; seat < 2; ++seat)
        if (match.Seats[seat].Name.empty())
            match.Seats[seat].Name = "SaveGUEST" + std::to_string(seat + 1);

    // Both files are written together at the end, so that neither player keeps a match the
    // other's record lacks.
    std::vector<platform::FileWrite> writes;
    for (int seat = 0; seat < 2; ++seat) {
        match::TPlayer& player = match.Seats[seat];
        const std::string path = RecordFilePath(dataFolder, player.Name);
        seatRecords[seat] = std::make_shared<PlayerRecord>();
        // Two seats of one name share a file: seat 1's entry goes on top of seat 0's.
        const bool sharedFile = !writes.empty() && writes.back().path == path;
        if (sharedFile)
            LoadDataFromBytes(writes.back().bytes, match, seatRecords, seat, false);
        else
            LoadData(dataFolder, match, seatRecords, seat, false);

        if (player.Lives < 0) player.Lives = 0;
        AppendMatchEntry(*seatRecords[seat], match, seat, playedAt);
        std::vector<uint8_t> bytes = SaveDataBytes(match, seatRecords, seat);
        if (sharedFile)
            writes.back().bytes = std::move(bytes);
        else
            writes.push_back({path, std::move(bytes)});
        seatRecords[seat].reset();
    }
    if (!replayPlayback) platform::WriteWholeFiles(writes);
}

}  // namespace records

#include "records/match_results.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/clock.h"
#include "records/player_record.h"
#include "records/record_data.h"

namespace records {

void RecordMatchResults(const std::string& dataFolder, match::Match& match, bool replayPlayback) {
    // Both entries carry the same moment: the record screens pair them by it.
    const double playedAt = platform::LocalDateTime();

    // Both seats are named before either entry is written: seat 0's entry would otherwise name
    // an empty opponent, and an entry without an opponent counts as empty.
    for (int seat = 0; seat < 2; ++seat)
        if (match.Seats[seat].Name.empty())
            match.Seats[seat].Name = "SaveGUEST" + std::to_string(seat + 1);

    for (int seat = 0; seat < 2; ++seat) {
        match::TPlayer& player = match.Seats[seat];
        const match::TPlayer& opponent = match.Seats[match::OpponentOf(seat)];

        player.PlayerRecord = std::make_shared<PlayerRecord>();
        PlayerRecord& record = *player.PlayerRecord;
        LoadData(dataFolder, match, seat, false);

        std::move(record.entries.begin() + 1, record.entries.end(), record.entries.begin());
        // The count stops at the largest the file holds rather than turning negative.
        if (record.matchCount < std::numeric_limits<int32_t>::max()) ++record.matchCount;

        const bool won = match.WinnerSeat == seat;
        if (player.Lives < 0) player.Lives = 0;
        // The opponent's counter is settled only on its own turn; a winner below zero counts as
        // 0 here too, or the loser would be recorded with a positive margin.
        const int32_t margin = won ? player.Lives : -std::max(opponent.Lives, 0);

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

        if (!replayPlayback) SaveData(dataFolder, match, seat);
        player.PlayerRecord.reset();
    }
}

}  // namespace records

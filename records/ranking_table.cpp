/*
 * Builds the ranking screen's table by loading each roster player's record through seat 0 in turn.
 * Overall figures come from VSRecordCulc and head-to-head rates from the kept entries. The
 * positions and the win-rate matrix are then sorted together.
 */
#include "records/ranking_table.h"

#include <cmath>
#include <memory>
#include <utility>

#include "records/record_data.h"
#include "records/vs_status.h"

namespace records {

uint8_t WinRateAgainst(const PlayerRecord& record, const std::string& opponent) {
    int wins = 0, losses = 0;
    for (const MatchEntry& e : record.entries) {
        // An empty name marks an empty entry, so an empty opponent name never counts as a meeting.
        if (e.opponentName.empty() || e.opponentName != opponent) continue;
        (e.won ? wins : losses) += 1;
    }
    if (wins + losses == 0) return NoMatch;
    // Example: 2 wins and 1 loss give 66.67, which becomes 67.
    return static_cast<uint8_t>(std::nearbyint(wins * 100.0 / (wins + losses)));
}

void SortRanking(RankingTable& table) {
    auto& pos = table.positions;
    auto& winVs = table.winVs;
    for (int p = 0; p < RosterSlots - 1; ++p) {
        for (int q = p + 1; q < RosterSlots; ++q) {
            // Empty positions never swap, so they keep their roster slots.
            if (pos[p].name.empty() || pos[q].name.empty()) continue;
            if (!(pos[p].winRate < pos[q].winRate)) continue;
            std::swap(pos[p], pos[q]);
            std::swap(winVs[p], winVs[q]);
            // Columns swap as well, so winVs[p][q] still pairs the player now at p with the one
            // now at q.
            for (auto& row : winVs) std::swap(row[p], row[q]);
        }
    }
}

RankingTable BuildRankingTable(const std::string& dataFolder, const PlayerRoster& roster,
                               match::Match& match, SeatRecords& seatRecords) {
    RankingTable table;
    match::TPlayer& seat0 = match.Seats[0];
    const std::string name0 = seat0.Name;
    const bool keys0 = seat0.PersonalKeys;
    // The caller's record is set aside and a scratch buffer takes its place, so the loads below
    // cannot overwrite it. LoadData also rewrites PersonalKeys, which is why keys0 was saved.
    const auto record0 = seatRecords[0];
    seatRecords[0] = std::make_shared<PlayerRecord>();
    VsStatus status;

    for (int s = 0; s < RosterSlots; ++s) {
        if (roster[s].empty()) continue;
        RankingTable::Position& position = table.positions[s];
        position.name = roster[s];
        seat0.Name = roster[s];
        // Only seat 0's own figures are used; seat 1's record is not needed for them.
        LoadData(dataFolder, match, seatRecords, 0, false);
        VSRecordCulc(match, seatRecords, PageIndividual, status);
        position.totalLives = status[0].totalLives;
        position.winRate = status[0].winRate;
        position.matches = status[0].matches;
        for (int t = 0; t < RosterSlots; ++t)
            if (!roster[t].empty()) table.winVs[s][t] = WinRateAgainst(*seatRecords[0], roster[t]);
    }
    SortRanking(table);

    seat0.Name = name0;
    seat0.PersonalKeys = keys0;
    seatRecords[0] = record0;
    return table;
}

}  // namespace records

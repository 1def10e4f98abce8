#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "match/match.h"
#include "records/player_record.h"
#include "records/roster.h"

namespace records {

constexpr uint8_t NoMatch = 255;  // a win-rate cell of two players who never met

// Every registered player's overall figures and win rate against every other, built for one visit
// of the ranking screen.
struct RankingTable {
    struct Position {
        std::string name;  // empty: no player here
        int32_t matches = 0;
        int32_t totalLives = 0;
        float winRate = 0;
    };
    std::array<Position, RosterSlots> positions;
    // winVs[p][q]: position p's win rate in percent against position q, or NoMatch.
    std::array<std::array<uint8_t, RosterSlots>, RosterSlots> winVs;

    RankingTable() {
        for (auto& row : winVs) row.fill(NoMatch);
    }
};

// The owner's win rate in percent, halves to even, over the kept entries against the named
// opponent; NoMatch when they never met.
uint8_t WinRateAgainst(const PlayerRecord& record, const std::string& opponent);

// Orders the positions by win rate, best first, swapping rows and columns of winVs with them.
// Every earlier position is compared with every later one and the two swap only when the later
// one is strictly better: equal rates never swap, so players of one rate are not kept in roster
// order (50, 60, 60 comes out as the second, the third, the first).
void SortRanking(RankingTable& table);

// Reads every roster name's record through seat 0, as the screen has always done, and sorts.
// Seat 0's name, record and keys flag are given back as they were.
RankingTable BuildRankingTable(const std::string& dataFolder, const PlayerRoster& roster,
                               match::Match& match, SeatRecords& seatRecords);

}  // namespace records

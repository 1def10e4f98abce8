#pragma once
#include <array>
#include <cstdint>

#include "match/match.h"
#include "records/player_record.h"

namespace records {

// The figures one seat shows on the records screen. Averages and rates are over n entries: the
// paired matches on the head-to-head page, the kept entries on the individual page; with n = 0
// everything but matches stays 0.
struct SeatFigures {
    float winRate = 0;          // wins ÷ n × 100
    float livesLeft = 0;        // lives left after the won matches ÷ n
    float fourLineClears = 0;   // ÷ n
    float threeLineClears = 0;  // ÷ n
    int32_t score = 0;          // average, halves to even
    int32_t totalLives = 0;     // sum of the margins, negative for lost matches
    float selfKillRate = 0;     // self kills ÷ n × 100
    float livesGainedRate = 0;  // lives gained ÷ n × 100
    float kills = 0;            // ÷ n
    int32_t matches = 0;        // head-to-head: paired matches; individual: every match ever

    bool operator==(const SeatFigures&) const = default;
};
using VsStatus = std::array<SeatFigures, 2>;

enum RecordsPage : int { PageHeadToHead = 0, PageIndividual = 1 };

// Fills the figures of both seats from the records loaded on them (a seat without a loaded
// record counts as having none). Head-to-head pairs seat 0's entries against seat 1's player with
// seat 1's entries of exactly the same playedAt: both entries of one match carry the same moment,
// so a match only one of the two recorded does not count.
void VSRecordCulc(const match::Match& match, const SeatRecords& seatRecords, int page,
                  VsStatus& status);

}  // namespace records

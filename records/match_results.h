#pragma once
#include <string>

#include "match/match.h"
#include "records/player_record.h"

namespace records {

// At game set, once WinnerSeat is known: appends this match to both players' record files,
// seat 0 first (two seats of one name add two entries to one file). Both files are written only
// once both are ready, and neither when one cannot be written. A seat without a name is
// recorded, and stays, as "SaveGUEST1" or "SaveGUEST2"; a seat's lives below zero are settled at
// 0. During replay playback the records are brought up to date in memory only and no file
// changes.
void RecordMatchResults(const std::string& dataFolder, match::Match& match,
                        SeatRecords& seatRecords, bool replayPlayback);

// The seat's side of the finished match as the newest entry of its record: the oldest entry
// falls out and the count goes up by one, but never past the largest a file holds.
void AppendMatchEntry(PlayerRecord& record, const match::Match& match, int seat, double playedAt);

}  // namespace records

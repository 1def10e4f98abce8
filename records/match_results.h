#pragma once
#include <string>

#include "match/match.h"
#include "records/player_record.h"

namespace records {

// At game set, once WinnerSeat is known: appends this match to both players' record files,
// seat 0 first (two seats of one name add two entries to one file). A seat without a name is
// recorded, and stays, as "SaveGUEST1" or "SaveGUEST2". During replay playback the records are
// brought up to date in memory only and no file changes.
void RecordMatchResults(const std::string& dataFolder, match::Match& match,
                        SeatRecords& seatRecords, bool replayPlayback);

}  // namespace records

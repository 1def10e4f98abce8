#include "records/vs_status.h"

#include <cmath>
#include <vector>

#include "records/player_record.h"

namespace records {

namespace {

// Sums are kept in single precision, as the figures have always been shown; the score sum is
// wide so a hundred high scores cannot overflow it.
SeatFigures Figures(const std::vector<const MatchEntry*>& entries) {
    SeatFigures f;
    const auto n = static_cast<float>(entries.size());
    if (entries.empty()) return f;
    float wins = 0, livesLeft = 0, fours = 0, threes = 0, selfKills = 0, gained = 0, kills = 0;
    int64_t score = 0;
    for (const MatchEntry* e : entries) {
        if (e->won) wins += 1;
        if (e->livesMargin >= 1) livesLeft += e->livesMargin;
        fours += e->fourLineClears;
        threes += e->threeLineClears;
        score += e->score;
        f.totalLives += e->livesMargin;
        selfKills += e->selfKills;
        gained += e->livesGained;
        kills += e->kills;
    }
    f.winRate = wins / n * 100;
    f.livesLeft = livesLeft / n;
    f.fourLineClears = fours / n;
    f.threeLineClears = threes / n;
    // nearbyint rounds halves to even under the default rounding mode, which we never change.
    f.score = static_cast<int32_t>(std::nearbyint(static_cast<double>(score) / entries.size()));
    f.selfKillRate = selfKills / n * 100;
    f.livesGainedRate = gained / n * 100;
    f.kills = kills / n;
    return f;
}

}  // namespace

void VSRecordCulc(const match::Match& match, const SeatRecords& seatRecords, int page,
                  VsStatus& status) {
    status = VsStatus{};
    const PlayerRecord empty;
    const PlayerRecord& r0 = seatRecords[0] ? *seatRecords[0] : empty;
    const PlayerRecord& r1 = seatRecords[1] ? *seatRecords[1] : empty;

    if (page == PageHeadToHead) {
        std::vector<const MatchEntry*> mine, theirs;
        for (const MatchEntry& j : r0.entries) {
            if (j.opponentName.empty() || j.opponentName != match.Seats[1].Name) continue;
            for (const MatchEntry& k : r1.entries) {
                // An empty entry is no match, whatever its zero date says.
                if (k.opponentName.empty() || k.playedAt != j.playedAt) continue;
                mine.push_back(&j);
                theirs.push_back(&k);
            }
        }
        status[0] = Figures(mine);
        status[1] = Figures(theirs);
        status[0].matches = status[1].matches = static_cast<int32_t>(mine.size());
        return;
    }
    const PlayerRecord* records[2] = {&r0, &r1};
    for (int seat = 0; seat < 2; ++seat) {
        std::vector<const MatchEntry*> kept;
        for (const MatchEntry& e : records[seat]->entries)
            if (!e.opponentName.empty()) kept.push_back(&e);
        status[seat] = Figures(kept);
        status[seat].matches = records[seat]->matchCount;
    }
}

}  // namespace records

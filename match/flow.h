#pragma once
#include <string>

#include "match/match.h"

// Lives, death, rounds and game set.
namespace match {

void StartMatch(Match& match);
void ResetSeat(Match& match, int seat);
void ResetRemoteSeat(Match& match, int seat);
bool SettleLives(Match& match, int seat);
void StartLivesBlink(Match& match, int seat);
void LivesBlinkStep(Match& match, int seat);
void CheckPinch(Match& match, int seat);
void Die(Match& match, int seat);
bool DyingStep(Match& match, int seat);
void CompleteRound(Match& match, int seat, int overshoot);
bool WipeStep(Match& match, int seat);
void GameSet(Match& match, int loser);
void FreezeStep(Match& match);
bool FreezeCheck(Match& match, int victim);

// The planner to tell about a seat, or none when a person plays it.
inline ComputerOpponent* ComputerOf(Match& match, int seat) {
    return match.Seats[seat].Computer ? match.Computer : nullptr;
}

// Unlock progress of the two hidden computer strengths, kept with the options.
struct UnlockProgress {
    bool ProUnlocked = false;    // level 2 is offered
    bool AngryUnlocked = false;  // level 3 is offered
    int32_t ProStreak = 0;       // unhurt wins in a row over level 2
};
struct UnlockOutcome {
    bool saveOptions = false;
    std::string message;  // shown on the result screen; empty when nothing was unlocked
};
// After game set: a person who beats the computer without losing a life unlocks the next
// strength (level 1 once, level 2 twice in a row).
UnlockOutcome ApplyUnlocks(const Match& match, UnlockProgress& progress);

}  // namespace match

#pragma once
#include "match/match.h"

// Lives, death, rounds and game set.
namespace match {

void StartMatch(Match& match);
void ResetSeat(Match& match, int seat);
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

}  // namespace match

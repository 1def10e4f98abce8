#pragma once
#include "match/match.h"

// Full rows, skull rows, row marks, score, bombs and explosions.
namespace match {

bool TestRows(Match& match, int seat);
// The pause before the next piece after a clear of rows, in ms: longer for the bigger clears.
long double VanishPause(int rows);
void ProcessClear(Match& match, int seat);

// The steps of ProcessClear, in its order. KillOpponent, PassArmed (at the marked rows) and
// AttackOpponent act on the opponent (through match.Other), and RewardExtraLifeClear does under
// the extended rules; the others are the seat's own clearing.
struct SkullRowCount {
    int kills = 0, selfKills = 0;
};
void PlayClearVoice(Match& match, int rows);
bool IsExtraLifeClear(const TPlayer& p, int rows);
bool RewardExtraLifeClear(Match& match, int seat);
SkullRowCount CountSkullRows(const TPlayer& p, int rows);
void KillOpponent(Match& match, int seat, int kills);
void TakeSelfKills(Match& match, int seat, int selfKills);
int CountMarkedRows(const TPlayer& p);
void StartReturns(Match& match, int seat, int marked);
void AttackOpponent(Match& match, int seat, int rows);
// Step of the clear's attack: true when the clear finished the seat's round.
bool PunishRoundWithoutItems(Match& match, int seat);
void DetonateCollapsedBombs(Match& match, int seat);

int RemoveRows(Match& match, int seat);
void AddScore(Match& match, int seat, int kind, int points);
void DrawMarks(Match& match, int seat);
void AddMarks(Match& match, int seat);
void ResetMarks(Match& match, int seat);
void StartExplosion(Match& match, int seat);
void ExplosionStep(Match& match, int seat);
void EndExplosion(Match& match, int seat);
void DestroyCell(Match& match, int seat, int column, int row);
void ThrowBlock(Match& match, int victim, int code);
void RebuildBombNear(Match& match, int seat);
bool FindPartnerBomb(Match& match, int seat, int column, int row);
void RefreshRowData(Match& match, int seat);
// The ColumnTop part of RefreshRowData alone.
void RefreshColumnTops(Match& match, int seat);
// Marks the eight neighbours of a bomb at (column, row), as a lock and a rebuild do.
void MarkBombNeighbours(Match& match, int seat, int column, int row);

}  // namespace match

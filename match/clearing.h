#pragma once
#include "match/match.h"

// Full rows, skull rows, row marks, score, bombs and explosions.
namespace match {

bool TestRows(Match& match, int seat);
void ProcessClear(Match& match, int seat);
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
// Marks the eight neighbours of a bomb at (column, row), as a lock and a rebuild do.
void MarkBombNeighbours(Match& match, int seat, int column, int row);

}  // namespace match

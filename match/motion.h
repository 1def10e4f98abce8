#pragma once
#include "match/match.h"

// The falling piece: the per-tick update, keys, moves, turns, locks, spawns and the hard drop.
namespace match {

void UpdateSeats(Match& match);
bool MovePiece(Match& match, int seat, int dx, int dy);
bool TurnPiece(Match& match, int seat);
bool PieceFits(const Match& match, int seat, int dx, int dy);
void LockPiece(Match& match, int seat);
void SpawnPiece(Match& match, int seat);
void StartHardDrop(Match& match, int seat);
void LandHardDrop(Match& match, int seat);
int LandingRow(const Match& match, int seat, bool& bombContact);
void LoadKind(Match& match, int seat, int kind);
// The preview box shows the next piece in its rotation.
void FillNextView(Match& match, int seat);
// The mirror's per-tick steps of a seat owned by another machine: the same animations the rules
// run, reporting whether the state goes on.
bool VanishStep(Match& match, int seat);  // false once the pause after a clear is over

}  // namespace match

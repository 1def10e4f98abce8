#include "match/motion.h"

#include "match/pieces.h"

namespace match {

void LoadKind(Match& match, int seat, int kind) {
    TPlayer& p = match.Seats[seat];
    const PieceKindEntry& entry = PieceTable()[kind];
    p.PieceCodes = entry.codes;
    p.PieceSolid = entry.solid;
    p.PieceHasBomb = entry.hasBomb;
    p.PieceCells = &entry.cells;
}

}  // namespace match

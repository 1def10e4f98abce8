/*
 * Turns the seat's current piece into per-cell draw records for the view, either with each cell's
 * pattern or as erasers (pattern 255), and raises the seat's pending flag. Discarding empties the
 * list and lowers that flag.
 */
#include "match/draw_info.h"

#include "match/pieces.h"
#include "match/player.h"

namespace match {

namespace {

// With no piece cells nothing is queued and the pending flag stays as it was. The rotation is
// masked to 0 … 3, so a rotation of 5 draws rotation 1.
void QueueCells(TDrawInfo& info, int seat, const TPlayer& player, bool erase) {
    if (player.PieceCells == nullptr) return;
    for (const PieceCell& cell : player.PieceCells->rotations[player.PieceRot & 3]) {
        info.pieceCells[seat].push_back({static_cast<uint8_t>(player.PieceX + cell.dx),
                                         static_cast<uint8_t>(player.PieceY + cell.dy),
                                         erase ? uint8_t{255} : cell.code});
    }
    info.piecePending[seat] = 1;
}

}  // namespace

void TDrawInfo::QueuePiece(int seat, const TPlayer& player) {
    QueueCells(*this, seat, player, false);
}

void TDrawInfo::QueuePieceErase(int seat, const TPlayer& player) {
    QueueCells(*this, seat, player, true);
}

void TDrawInfo::DiscardPieceList(int seat) {
    pieceCells[seat].clear();
    piecePending[seat] = 0;
}

}  // namespace match

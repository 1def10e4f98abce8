#include "match/draw_info.h"

#include "match/pieces.h"
#include "match/player.h"

namespace match {

namespace {

void QueueCells(std::vector<TDrawInfo::PieceCell>& list, const TPlayer& player, bool erase) {
    if (player.PieceCells == nullptr) return;
    for (const PieceCell& cell : player.PieceCells->rotations.at(player.PieceRot & 3)) {
        list.push_back({static_cast<uint8_t>(cell.dx + player.PieceX),
                        static_cast<uint8_t>(cell.dy + player.PieceY),
                        erase ? uint8_t{255} : cell.code});
    }
}

}  // namespace

void TDrawInfo::QueuePiece(int seat, const TPlayer& player) {
    QueueCells(pieceCells[seat], player, false);
    piecePending[seat] = 1;
}

void TDrawInfo::QueuePieceErase(int seat, const TPlayer& player) {
    piecePending[seat] = 1;
    QueueCells(pieceCells[seat], player, true);
}

void TDrawInfo::DiscardPieceList(int seat) {
    pieceCells[seat].clear();
    piecePending[seat] = 0;
}

}  // namespace match

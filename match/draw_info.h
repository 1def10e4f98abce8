#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace match {

class TPlayer;

// Redraw requests raised by the rules and served once per drawn frame by the view, in the view's
// fixed order. Raising is a plain store of 1; the view lowers what it served.
struct TDrawInfo {
    struct SeatRequests {
        uint8_t wellCells = 0, wellClear = 0, wellWalls = 0, nextPiece = 0, penaltyPanel = 0,
                lineCounters = 0, wellAll = 0, lives = 0, rowMarks = 0, darkColumnMoved = 0,
                darkWell = 0, explosionOverlay = 0;
        std::array<uint8_t, 13> penaltyRowRaised{};  // rows 5 … 12 are used
        std::array<uint8_t, 13> penaltyRowNormal{};
    };
    struct PieceCell {
        uint8_t column, row, pattern;  // pattern 255 erases
    };
    struct FlashCell {
        int32_t column, row;
    };

    uint8_t fullRedraw = 0;
    std::array<SeatRequests, 2> seat{};
    std::array<std::vector<PieceCell>, 2> pieceCells;
    std::array<uint8_t, 2> piecePending{};
    std::array<std::vector<FlashCell>, 2> flashCells;
    std::array<uint8_t, 2> overlayPattern{};

    // One record per cell of the seat's current piece at its current place and rotation.
    void QueuePiece(int seat, const TPlayer& player);
    // The same records as erasers; queued before the new position's so shared cells stay drawn.
    void QueuePieceErase(int seat, const TPlayer& player);
    void DiscardPieceList(int seat);
    void AddFlashCell(int seat, int column, int row) { flashCells[seat].push_back({column, row}); }
};

}  // namespace match

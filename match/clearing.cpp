#include "match/clearing.h"

namespace match {

void RefreshRowData(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    for (int c = 1; c <= 10; ++c) {
        int top = FloorRow;
        for (int r = 1; r <= FloorRow; ++r)
            if (p.Solid[c][r] != 0) {
                top = r;
                break;
            }
        p.ColumnTop[c] = static_cast<uint8_t>(top);
    }
    for (int r = 1; r <= 23; ++r) {
        int fill = 0, skulls = 0;
        for (int c = 1; c <= p.WellWidth; ++c) fill += p.Solid[c][r] != 0;
        for (int c = 1; c <= 10; ++c) skulls += p.Well[c][r] == CellSkull;
        p.RowFill[r] = static_cast<uint8_t>(fill);
        p.RowSkulls[r] = static_cast<uint8_t>(skulls);
    }
}

namespace {

// A bomb makes its eight neighbours inside the playing area "near" cells; the cells in the row
// above it lower BombTop, which the landing search uses to stop a falling bomb on them.
void MarkBombNeighbours(TPlayer& p, int c, int r) {
    for (int nc = c - 1; nc <= c + 1; ++nc)
        for (int nr = r - 1; nr <= r + 1; ++nr) {
            if ((nc == c && nr == r) || nc < 1 || nc > 10 || nr < 1 || nr > 23) continue;
            p.BombNear[nc][nr] = 1;
            if (nr == r - 1 && p.BombTop[nc] > nr) p.BombTop[nc] = static_cast<uint8_t>(nr);
        }
}

}  // namespace

void RebuildBombNear(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    p.BombNear = {};
    for (int c = 1; c <= 10; ++c) p.BombTop[c] = FloorRow;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 23; ++r)
            if (p.Well[c][r] == CellBomb) MarkBombNeighbours(p, c, r);
}

}  // namespace match

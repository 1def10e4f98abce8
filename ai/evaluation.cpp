#include <algorithm>

#include "ai/tai.h"
#include "match/penalties.h"
#include "match/pieces.h"

// The cost of a placement, lower is better: eighteen terms added in a fixed order. Some terms
// queue one of the seat's item keys instead; that ends the whole evaluation, because the items
// change the game before the piece matters.
namespace ai {

using match::Match;
using match::TPlayer;

namespace {

// A deep pit is a column at least three rows below both neighbours.
int CountPits(const std::array<int32_t, 11>& steps, int W) {
    int pits = 0;
    for (int i = 1; i < W; ++i) pits += steps[i - 1] > 2 && steps[i] < -2;
    return pits;
}

// [rotation][column + 3]
using StepBonus = std::array<std::array<int32_t, 14>, 4>;

}  // namespace

// `Well column`: the column a vertical bar should go into, 0 when there is none. A column counts
// when it lies more than three rows below each neighbour (one neighbour at a wall); the last one
// wins, unless the deepest column qualifies while the rows at its top are still far from full.
// Without any, the same scan is made with a margin of two rows.
int TAI::WellColumn(int deepest) const {
    const auto& H = work.ColumnTop;
    const int W = wellWidth;
    auto below = [&](int n, int margin) {
        bool left = n == 1 || H[n] - H[n - 1] > margin;
        bool right = n == W || H[n] - H[n + 1] > margin;
        return left && right;
    };
    int result = 0;
    for (int n = 1; n <= W; ++n) {
        if (below(n, 3)) result = n;
        if (result == 0 || result != deepest) continue;
        const int h = H[result];
        for (int r = h; r >= h - 3; --r)
            if (r >= 1 && r <= 23 && work.RowFill[r] < W - 1) return result;
    }
    if (result != 0) return result;
    for (int n = 1; n <= W; ++n)
        if (below(n, 2)) result = n;
    return result;
}

bool TAI::EvaluatePlacements(const Match& m, int seat, int k, const TCandidate* parent) {
    const TPlayer& s = m.Seats[seat];
    const TPlayer& o = m.Seats[match::OpponentOf(seat)];
    const bool first = parent == nullptr;
    const bool rest = s.Gokyukei->Active;
    const int W = wellWidth;
    const uint16_t f = situation;
    const bool crowded = f & (SituationDanger | SituationCaution);
    const int deepest = s.ComputerScratch[1];
    const auto& H = work.ColumnTop;
    const auto& rotations = match::PieceTable()[k].cells.rotations;
    auto key = [&](int action) { return m.KeyBindings[action][seat]; };

    // `Step table`: hooks of kinds 2 and 3 over a two-deep step earn a bonus that grows with the
    // depth; the left wall reads as a high step here.
    StepBonus bonus{};
    if (first && (k == 2 || k == 3)) {
        std::array<int32_t, 12> st{};
        std::copy(steps.begin(), steps.end(), st.begin());
        st[0] = 4;
        if (k == 2) {
            for (int i = 1; i <= W - 1; ++i) {
                if (crowded ? st[i] >= 2 && st[i + 1] <= -3 && st[i - 1] >= 1
                            : st[i] == 2 && st[i + 1] == -2)
                    bonus[1][i - 1 + 3] = (crowded ? -30 : -10) - H[i + 1];
            }
        } else {
            for (int i = 0; i <= W - 2; ++i) {
                if (crowded ? st[i] >= 3 && st[i + 1] <= -2 && st[i + 2] <= -1
                            : st[i] == 2 && st[i + 1] == -2)
                    bonus[2][i - 1 + 3] = (crowded ? -30 : -10) - H[i + 1];
            }
        }
    }
    // The second-pit rule runs in both stages, each against the well it looks at: the look-ahead
    // compares with the well after its finalist's drop, so a pit the finalist dug is charged
    // once, in the first stage, and the next piece is charged only for digging a second one.
    const int pitsBefore = CountPits(steps, W);
    const int wellColumn = first && (k == 0 || k == 7) ? WellColumn(deepest) : 0;

    for (int r = 0; r < 4; ++r) {
        if (rest) {
            // Resting, the piece cannot be turned: only its own rotation is worth planning for.
            if (first && r != s.PieceRot) continue;
        } else {
            if ((k == 6 || k == 8) && r > 0) continue;
            if ((k == 0 || k == 4 || k == 5 || k == 9) && r >= 2) continue;
        }
        const TShape& shape = shapes[k][r];
        const int lo = shape.leftOffset, width = shape.width;
        if (width == 0) continue;
        for (int pos = 0; pos <= W - shape.extent; ++pos) {
            const int c = pos + 1 - lo;
            // Both stages keep to the columns the falling piece can reach: the look-ahead judges
            // the next piece by the reach of the one falling now.
            if (c < reachMin[r] || c > reachMax[r]) continue;
            TCandidate rec{c, r, 0, parent ? parent->skullRowsPlain : 0,
                           parent ? parent->skullRowsMarked : 0};
            auto queue = [&](std::initializer_list<int> actions, int change) {
                for (int a : actions) queuedKeys.push_back(key(a));
                rec.cost += change;
                candidates.push_back(rec);
                return false;
            };

            // 1. Fit of the piece's bottom against the surface; the inner columns weigh most.
            for (int j = 0; j <= width; ++j) {
                const int i = pos + j;
                int v = i == W ? 0 : std::abs(steps[i] - shape.profile[lo + j]);
                if (j > 0 && j < width) v *= 10;
                if (first && j == width && i == 9) v = v > 2 ? 35 : v == 2 ? 25 : v;
                rec.cost += v;
            }
            // 2. Hooks over a step.
            rec.cost += bonus[r][c + 3];
            // 3. A second deep pit.
            {
                std::array<int32_t, 11> after = steps;
                after[pos] -= shape.profile[lo];
                if (pos + width <= 10) after[pos + width] -= shape.profile[lo + width];
                if (pitsBefore < 2 && CountPits(after, W) >= 2) rec.cost += 100;
            }
            // 4. Height.
            bool bombLanding = false;
            const int land = LandingRow(k, r, c, bombLanding);
            rec.cost += (23 - land) * (crowded ? 3 : 1);
            if (bombLanding) rec.cost -= 50;
            // 5. Holes left under the piece.
            {
                std::array<int, 4> bottom{-1, -1, -1, -1};
                for (const match::PieceCell& cell : rotations[r])
                    bottom[cell.dx] = std::max<int>(bottom[cell.dx], cell.dy);
                int n = 0;
                for (int x = 0; x < 4; ++x) {
                    if (bottom[x] < 0) continue;
                    const int col = c + x, row = land + bottom[x] + 1;
                    if (col >= 1 && col <= W && row >= 1 && row <= 23 && !work.Solid[col][row]) ++n;
                }
                if ((f & SituationDanger) && s.LinesLeft < 10)
                    rec.cost += n * 20;
                else if (f & SituationDanger)
                    rec.cost += n * 25;
                else if (f & SituationCaution)
                    rec.cost += n * 30;
                else
                    rec.cost += n * 40;
            }
            // 6. Rows completed, and the skulls in them. A completed row's skulls are counted
            // with the piece's own, as the clear will count them.
            std::array<int, 4> cellsIn{}, skullsIn{};
            int S = 0, G = 0;
            for (const match::PieceCell& cell : rotations[r]) {
                const int row = land + cell.dy;
                cellsIn[cell.dy] += 1;
                if (row == specialRow && (f & SituationOwnKillRow)) ++G;
                if (cell.code != match::CellSkull) continue;
                skullsIn[cell.dy] += 1;
                if (row >= 1 && row <= 23 && s.RowMarks[row] &&
                    ((work.RowSkulls[row] + skullsIn[cell.dy]) & 1))
                    ++S;
            }
            int L = 0;
            bool clearsMarked = false;
            for (int d = 0; d < 4; ++d) {
                const int row = land + d;
                if (row < 1 || row > 23 || cellsIn[d] == 0) continue;
                if (work.RowFill[row] + cellsIn[d] != W) continue;
                ++L;
                const bool marked = s.RowMarks[row];
                clearsMarked = clearsMarked || marked;
                if ((work.RowSkulls[row] + skullsIn[d]) & 1)
                    (marked ? rec.skullRowsMarked : rec.skullRowsPlain) += 1;
            }
            const bool decisive = s.LinesLeft <= 5 || o.Lives == 1;
            // 7. Filling the row that kills, or putting skulls into marked rows.
            if ((f & SituationOwnKillRow) && rec.skullRowsMarked == 0) {
                rec.cost -= G * 20;
            } else if (S > 0) {
                if (level >= 2 && decisive && !(f & (SituationDanger | SituationSaveMarksHard)) &&
                    !(k == 9 && (r == 1 || r == 3)))
                    rec.cost -= S * 50;
                else
                    rec.cost -= S * 20;
            }
            // 8.
            if (S > 1) rec.cost -= 1;
            // 9. Items when skull rows are about to be cleared, or when the match is close.
            if (!rest && level >= 2) {
                const int plain = rec.skullRowsPlain, marked = rec.skullRowsMarked;
                if (plain > 0 || marked > 0) {
                    // Losing more lives than are left settles at the opponent's lives plus one.
                    if (plain > s.Lives)
                        rec.cost -= 200;
                    else if (s.Items > 0 && !(f & SituationSaveMarksHard))
                        return queue({match::ActionMarkItem}, -200);
                    else if (marked > o.Lives)
                        rec.cost += 200;
                    else if (!first)
                        rec.cost -= (marked - plain) * 300;
                } else if (s.Items >= 2) {
                    const bool close = s.LinesLeft <= 4 || o.Lives == 1;
                    if (close && !(f & (SituationDanger | SituationSaveMarksHard)))
                        return queue(
                            {match::ActionSkullItem, match::ActionSwapItem, match::ActionMarkItem},
                            -200);
                    if (o.NextKind == 10 && close && level >= 3)
                        return queue({match::ActionSwapItem, match::ActionMarkItem}, -200);
                    if (o.NextKind == 10 && s.Lives == 1 && level >= 3)
                        return queue({match::ActionSwapItem}, -200);
                    if (s.Lives == 1)
                        return queue({match::ActionSkullItem, match::ActionSwapItem}, -200);
                }
            }
            // 10. A skull piece of our own: mark rows for it.
            if (!rest && level >= 1 && s.Items > 0 && k == 10 && !(f & SituationSaveMarksHard))
                return queue({match::ActionMarkItem}, -150);
            // 11. The well is ready and the opponent is about to get the bar: take it.
            if (!rest && (f & SituationWellReady) && s.Items > 0 && level == 3 && s.NextKind != 0 &&
                s.NextKind != 7 && (o.NextKind == 0 || o.NextKind == 7))
                return queue({match::ActionSwapItem}, -150);
            // 12. Lines.
            if (L > 0) {
                if (crowded) {
                    if (L >= s.LinesLeft) rec.cost -= 100;
                    rec.cost -= L == 4 ? 100 : L == 3 ? 50 : 15 * L;
                    if ((k == 4 || k == 5) && L == 2) rec.cost -= 50;
                } else if ((f & SituationWellShallow) && !(f & SituationOpponentHigh)) {
                    rec.cost += L == 4 ? -100 : L == 3 ? -40 : 30;
                } else if (f & SituationOwnKillRow) {
                    rec.cost += 35;
                } else {
                    rec.cost += L == 4 ? -100 : 30;
                }
            }
            // 13. Clears that hurt the opponent now.
            if ((f & SituationOpponentHigh) && L == 3) rec.cost -= 50;
            if ((f & SituationOpponentKillRow) && L == 2) rec.cost -= 80;
            if ((f & SituationOpponentMarkedRow) && L == 2 && !clearsMarked) {
                if (f & SituationSaveMarksHard) rec.cost -= 80;
                if (f & SituationSaveMarks) rec.cost -= 50;
            }
            // 14. The bar upright into the well.
            if (level >= 1 && (k == 0 || k == 7) && (r == 1 || r == 3)) {
                if (crowded) {
                    if (c == deepest - lo) rec.cost -= 50;
                } else if (first && wellColumn != 0 && c == wellColumn - lo) {
                    rec.cost -= 50;
                }
            }
            // 15. Under a penalty: clear marked rows to send it back, or buy marks for it.
            if (!rest && level >= 1) {
                if (f & SituationReturnMild) {
                    if (clearsMarked) rec.cost -= 30;
                } else if ((f & SituationReturnWanted) && L > 0) {
                    if (clearsMarked)
                        rec.cost -= 80;
                    else if (s.Items > 0)
                        return queue({match::ActionMarkItem}, -200);
                } else if ((f & SituationReturnUrgent) && L > 0) {
                    if (clearsMarked)
                        rec.cost -= 100;
                    else if (s.Items > 0)
                        return queue({match::ActionMarkItem}, -200);
                }
            }
            // 16. Nothing to send back: spare the marked rows.
            if (level >= 1 && clearsMarked) {
                if (f & SituationSaveMarksLight)
                    rec.cost += 50;
                else if (f & SituationSaveMarks)
                    rec.cost += 110;
                else if (f & SituationSaveMarksHard)
                    rec.cost += 200;
            }
            // 17. Preferred poses of the odd pieces.
            if (k == 7 && r == 1) rec.cost -= 5;
            if (k == 9 && (r == 1 || r == 3)) rec.cost -= 20;
            if (k == 10 && r == 0) rec.cost -= 50;
            // 18.
            candidates.push_back(rec);
        }
    }
    return true;
}

}  // namespace ai

#include <algorithm>
#include <vector>

#include "ai/tai.h"
#include "match/penalties.h"
#include "match/pieces.h"

// The cost of a placement, lower is better: eighteen terms added in a fixed order. Some terms
// buy one of the seat's items instead; that ends the whole evaluation, because the items change
// the game before the piece matters.
namespace ai {

using match::Match;
using match::TPlayer;

namespace {

// [rotation][column + 3]
using StepBonus = std::array<std::array<int32_t, 14>, 4>;

// What every placement of one piece is judged against.
struct TJudge {
    const TAI& ai;
    const TPlayer& s;  // the seat
    const TPlayer& o;  // its opponent
    int kind;
    bool first;    // the first stage; otherwise the look-ahead
    bool resting;  // the rest penalty: no items bought
    int W;
    uint16_t f;    // the situation flags
    bool crowded;  // SituationDanger or SituationCaution
    int deepest;   // the seat's deepest column
    int pitsBefore;
    int wellColumn;
    StepBonus bonus;
};

// One placement, and what it does to the rows it lands in.
struct TPlacement {
    int rotation, pos, column;
    const TShape& shape;
    int land = 0;  // the box row it comes to rest on
    bool bombLanding = false;
    int lines = 0;         // rows it completes
    int skulls = 0;        // its skulls that leave a marked row with an odd count
    int killRowCells = 0;  // its cells in the marked row behind SituationOwnKillRow
    bool clearsMarked = false;
};

// A term's verdict: a change of cost, and the items it buys, if any.
struct TVerdict {
    int cost = 0;
    std::vector<int> items;
};

TVerdict Cost(int cost) {
    return {cost, {}};
}

TVerdict Buy(std::vector<int> items, int cost) {
    return {cost, std::move(items)};
}

const std::array<std::vector<match::PieceCell>, 4>& Rotations(int kind) {
    return match::PieceTable()[kind].cells.rotations;
}

// A deep pit is a column at least three rows below both neighbours.
int CountPits(const std::array<int32_t, 11>& steps, int W) {
    int pits = 0;
    for (int i = 1; i < W; ++i) pits += steps[i - 1] > 2 && steps[i] < -2;
    return pits;
}

// Hooks of kinds 2 and 3 over a two-deep step earn a bonus that grows with the depth; the left
// wall reads as a high step here. First stage only.
StepBonus StepTable(const TAI& ai, int k, bool crowded) {
    StepBonus bonus{};
    const auto& H = ai.work.ColumnTop;
    const int W = ai.wellWidth;
    std::array<int32_t, 12> st{};
    std::copy(ai.steps.begin(), ai.steps.end(), st.begin());
    st[0] = 4;
    if (k == 2) {
        for (int i = 1; i <= W - 1; ++i) {
            if (crowded ? st[i] >= 2 && st[i + 1] <= -3 && st[i - 1] >= 1
                        : st[i] == 2 && st[i + 1] == -2)
                bonus[1][i - 1 + 3] = (crowded ? -30 : -10) - H[i + 1];
        }
    } else if (k == 3) {
        for (int i = 0; i <= W - 2; ++i) {
            if (crowded ? st[i] >= 3 && st[i + 1] <= -2 && st[i + 2] <= -1
                        : st[i] == 2 && st[i + 1] == -2)
                bonus[2][i - 1 + 3] = (crowded ? -30 : -10) - H[i + 1];
        }
    }
    return bonus;
}

// Which rotations are scored. Turning is one way, and the square and the single block are scored
// in one rotation, the bar, S, Z and the skull piece 9 in two. Resting, the piece cannot be turned
// by key: the first stage plans only for the rotation it has.
bool Scored(const TJudge& j, int r) {
    if (j.resting) return !j.first || r == j.s.PieceRot;
    if ((j.kind == 6 || j.kind == 8) && r > 0) return false;
    if ((j.kind == 0 || j.kind == 4 || j.kind == 5 || j.kind == 9) && r >= 2) return false;
    return true;
}

// 1. Fit of the piece's bottom against the surface; the inner columns weigh most.
int FitCost(const TJudge& j, const TPlacement& pl) {
    const int lo = pl.shape.leftOffset, width = pl.shape.width;
    int cost = 0;
    for (int x = 0; x <= width; ++x) {
        const int i = pl.pos + x;
        int v = i == j.W ? 0 : std::abs(j.ai.steps[i] - pl.shape.profile[lo + x]);
        if (x > 0 && x < width) v *= 10;
        if (j.first && x == width && i == 9) v = v > 2 ? 35 : v == 2 ? 25 : v;
        cost += v;
    }
    return cost;
}

// 3. A second deep pit: the piece's edge entries taken off the steps beside it.
int SecondPitCost(const TJudge& j, const TPlacement& pl) {
    const int lo = pl.shape.leftOffset, width = pl.shape.width;
    std::array<int32_t, 11> after = j.ai.steps;
    after[pl.pos] -= pl.shape.profile[lo];
    after[pl.pos + width] -= pl.shape.profile[lo + width];
    return j.pitsBefore < 2 && CountPits(after, j.W) >= 2 ? 100 : 0;
}

// 4. Height; a bomb resting on a bomb's neighbourhood is worth a lot.
int HeightCost(const TJudge& j, const TPlacement& pl) {
    return (23 - pl.land) * (j.crowded ? 3 : 1) - (pl.bombLanding ? 50 : 0);
}

// 5. Holes left under the piece: the lower the stack, the more a hole costs.
int CoveredCellsCost(const TJudge& j, const TPlacement& pl) {
    std::array<int, 4> bottom{-1, -1, -1, -1};
    for (const match::PieceCell& cell : Rotations(j.kind)[pl.rotation])
        bottom[cell.dx] = std::max<int>(bottom[cell.dx], cell.dy);
    int n = 0;
    for (int x = 0; x < 4; ++x) {
        if (bottom[x] < 0) continue;
        const int col = pl.column + x, row = pl.land + bottom[x] + 1;
        if (col >= 1 && col <= j.W && row >= 1 && row <= 23 && !j.ai.work.Solid[col][row]) ++n;
    }
    if ((j.f & SituationDanger) && j.s.LinesLeft < 10) return n * 20;
    if (j.f & SituationDanger) return n * 25;
    if (j.f & SituationCaution) return n * 30;
    return n * 40;
}

// 6. Rows completed, and the skulls in them. A completed row's skulls are counted with the
// piece's own, as the clear will count them.
void CountLines(const TJudge& j, TPlacement& pl, TCandidate& rec) {
    const TWorkWell& work = j.ai.work;
    std::array<int, 4> cellsIn{}, skullsIn{};
    for (const match::PieceCell& cell : Rotations(j.kind)[pl.rotation]) {
        const int row = pl.land + cell.dy;
        cellsIn[cell.dy] += 1;
        if (row == j.ai.specialRow && (j.f & SituationOwnKillRow)) ++pl.killRowCells;
        if (cell.code != match::CellSkull) continue;
        skullsIn[cell.dy] += 1;
        if (row >= 1 && row <= 23 && j.s.RowMarks[row] &&
            ((work.RowSkulls[row] + skullsIn[cell.dy]) & 1))
            ++pl.skulls;
    }
    for (int d = 0; d < 4; ++d) {
        const int row = pl.land + d;
        if (row < 1 || row > 23 || cellsIn[d] == 0) continue;
        if (work.RowFill[row] + cellsIn[d] != j.W) continue;
        ++pl.lines;
        const bool marked = j.s.RowMarks[row];
        pl.clearsMarked = pl.clearsMarked || marked;
        if ((work.RowSkulls[row] + skullsIn[d]) & 1)
            (marked ? rec.skullRowsMarked : rec.skullRowsPlain) += 1;
    }
}

bool Decisive(const TJudge& j) {
    return j.s.LinesLeft <= 5 || j.o.Lives == 1;
}

// 7. Filling the row that kills, or putting skulls into marked rows; 8. more than one skull.
int SkullCost(const TJudge& j, const TPlacement& pl, const TCandidate& rec) {
    int cost = 0;
    const int S = pl.skulls;
    if ((j.f & SituationOwnKillRow) && rec.skullRowsMarked == 0) {
        cost -= pl.killRowCells * 20;
    } else if (S > 0) {
        const bool upright9 = j.kind == 9 && (pl.rotation == 1 || pl.rotation == 3);
        if (j.ai.level >= 2 && Decisive(j) && !(j.f & (SituationDanger | SituationSaveMarksHard)) &&
            !upright9)
            cost -= S * 50;
        else
            cost -= S * 20;
    }
    if (S > 1) cost -= 1;
    return cost;
}

// 9. Items when skull rows are about to be cleared, or when the match is close.
TVerdict SkullRowItems(const TJudge& j, const TCandidate& rec) {
    if (j.resting || j.ai.level < 2) return {};
    const TPlayer& s = j.s;
    const TPlayer& o = j.o;
    const int plain = rec.skullRowsPlain, marked = rec.skullRowsMarked;
    if (plain > 0 || marked > 0) {
        // Losing more lives than are left settles at the opponent's lives plus one.
        if (plain > s.Lives) return Cost(-200);
        if (s.Items > 0 && !(j.f & SituationSaveMarksHard))
            return Buy({match::ActionMarkItem}, -200);
        if (marked > o.Lives) return Cost(200);
        if (!j.first) return Cost(-(marked - plain) * 300);
        return {};
    }
    if (s.Items < 2) return {};
    const bool close = s.LinesLeft <= 4 || o.Lives == 1;
    if (close && !(j.f & (SituationDanger | SituationSaveMarksHard)))
        return Buy({match::ActionSkullItem, match::ActionSwapItem, match::ActionMarkItem}, -200);
    if (o.NextKind == 10 && close && j.ai.level >= 3)
        return Buy({match::ActionSwapItem, match::ActionMarkItem}, -200);
    if (o.NextKind == 10 && s.Lives == 1 && j.ai.level >= 3)
        return Buy({match::ActionSwapItem}, -200);
    if (s.Lives == 1) return Buy({match::ActionSkullItem, match::ActionSwapItem}, -200);
    return {};
}

// 10. A skull piece of our own: mark rows for it.
TVerdict SkullPieceMarks(const TJudge& j) {
    if (!j.resting && j.ai.level >= 1 && j.s.Items > 0 && j.kind == 10 &&
        !(j.f & SituationSaveMarksHard))
        return Buy({match::ActionMarkItem}, -150);
    return {};
}

// 11. The well is ready and the opponent is about to get the bar: take it.
TVerdict TakeTheBar(const TJudge& j) {
    const TPlayer& s = j.s;
    const TPlayer& o = j.o;
    if (!j.resting && (j.f & SituationWellReady) && s.Items > 0 && j.ai.level == 3 &&
        s.NextKind != 0 && s.NextKind != 7 && (o.NextKind == 0 || o.NextKind == 7))
        return Buy({match::ActionSwapItem}, -150);
    return {};
}

// 12. Lines: clear whatever helps when the stack is high, else save up for four.
int LinesCost(const TJudge& j, const TPlacement& pl) {
    const int L = pl.lines;
    if (L == 0) return 0;
    if (j.crowded) {
        int cost = L >= j.s.LinesLeft ? -100 : 0;
        cost -= L == 4 ? 100 : L == 3 ? 50 : 15 * L;
        if ((j.kind == 4 || j.kind == 5) && L == 2) cost -= 50;
        return cost;
    }
    if ((j.f & SituationWellShallow) && !(j.f & SituationOpponentHigh))
        return L == 4 ? -100 : L == 3 ? -40 : 30;
    if (j.f & SituationOwnKillRow) return 35;
    return L == 4 ? -100 : 30;
}

// 13. Clears that hurt the opponent now.
int HurtNowCost(const TJudge& j, const TPlacement& pl) {
    const int L = pl.lines;
    int cost = 0;
    if ((j.f & SituationOpponentHigh) && L == 3) cost -= 50;
    if ((j.f & SituationOpponentKillRow) && L == 2) cost -= 80;
    if ((j.f & SituationOpponentMarkedRow) && L == 2 && !pl.clearsMarked) {
        if (j.f & SituationSaveMarksHard) cost -= 80;
        if (j.f & SituationSaveMarks) cost -= 50;
    }
    return cost;
}

// 14. The bar upright into the well.
int BarIntoWellCost(const TJudge& j, const TPlacement& pl) {
    const bool bar = j.kind == 0 || j.kind == 7;
    if (j.ai.level < 1 || !bar || (pl.rotation != 1 && pl.rotation != 3)) return 0;
    const int lo = pl.shape.leftOffset;
    if (j.crowded) return pl.column == j.deepest - lo ? -50 : 0;
    if (j.first && j.wellColumn != 0 && pl.column == j.wellColumn - lo) return -50;
    return 0;
}

// 15. Under a penalty: clear marked rows to send it back, or buy marks for it.
TVerdict PenaltyReturn(const TJudge& j, const TPlacement& pl) {
    if (j.resting || j.ai.level < 1) return {};
    const bool hasItem = j.s.Items > 0;
    if (j.f & SituationReturnMild) return Cost(pl.clearsMarked ? -30 : 0);
    if ((j.f & SituationReturnWanted) && pl.lines > 0) {
        if (pl.clearsMarked) return Cost(-80);
        if (hasItem) return Buy({match::ActionMarkItem}, -200);
    } else if ((j.f & SituationReturnUrgent) && pl.lines > 0) {
        if (pl.clearsMarked) return Cost(-100);
        if (hasItem) return Buy({match::ActionMarkItem}, -200);
    }
    return {};
}

// 16. Nothing to send back: spare the marked rows.
int SpareMarksCost(const TJudge& j, const TPlacement& pl) {
    if (j.ai.level < 1 || !pl.clearsMarked) return 0;
    if (j.f & SituationSaveMarksLight) return 50;
    if (j.f & SituationSaveMarks) return 110;
    if (j.f & SituationSaveMarksHard) return 200;
    return 0;
}

// 17. Preferred poses of the odd pieces.
int PoseCost(const TJudge& j, const TPlacement& pl) {
    const int k = j.kind, r = pl.rotation;
    if (k == 7 && r == 1) return -5;
    if (k == 9 && (r == 1 || r == 3)) return -20;
    if (k == 10 && r == 0) return -50;
    return 0;
}

// Adds the terms to rec in their order. Returns the items bought by the first term that buys
// any; the record then carries the costs up to that term.
std::vector<int> AddTerms(const TJudge& j, TPlacement& pl, TCandidate& rec) {
    rec.cost += FitCost(j, pl);
    rec.cost += j.bonus[pl.rotation][pl.column + 3];  // 2. hooks over a step
    rec.cost += SecondPitCost(j, pl);
    rec.cost += HeightCost(j, pl);
    rec.cost += CoveredCellsCost(j, pl);
    CountLines(j, pl, rec);
    rec.cost += SkullCost(j, pl, rec);
    for (TVerdict v : {SkullRowItems(j, rec), SkullPieceMarks(j), TakeTheBar(j)}) {
        rec.cost += v.cost;
        if (!v.items.empty()) return v.items;
    }
    rec.cost += LinesCost(j, pl);
    rec.cost += HurtNowCost(j, pl);
    rec.cost += BarIntoWellCost(j, pl);
    TVerdict penalty = PenaltyReturn(j, pl);
    rec.cost += penalty.cost;
    if (!penalty.items.empty()) return penalty.items;
    rec.cost += SpareMarksCost(j, pl);
    rec.cost += PoseCost(j, pl);
    return {};
}

}  // namespace

// The column a vertical bar should go into, 0 when there is none. A column counts when it lies
// more than three rows below each neighbour (one neighbour at a wall); the last one wins, unless
// the deepest column qualifies while the rows at its top are still far from full. Without any,
// the same scan is made with a margin of two rows.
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
    const bool first = parent == nullptr;
    const bool crowded = situation & (SituationDanger | SituationCaution);
    const int deepest = s.ComputerScratch[1];
    // The second-pit rule runs in both stages, each against the well it looks at: the look-ahead
    // compares with the well after its finalist's drop, so a pit the finalist dug is charged
    // once, in the first stage, and the next piece is charged only for digging a second one.
    const TJudge j{.ai = *this,
                   .s = s,
                   .o = m.Seats[match::OpponentOf(seat)],
                   .kind = k,
                   .first = first,
                   .resting = s.Gokyukei->Active,
                   .W = wellWidth,
                   .f = situation,
                   .crowded = crowded,
                   .deepest = deepest,
                   .pitsBefore = CountPits(steps, wellWidth),
                   .wellColumn = first && (k == 0 || k == 7) ? WellColumn(deepest) : 0,
                   .bonus = first ? StepTable(*this, k, crowded) : StepBonus{}};

    for (int r = 0; r < 4; ++r) {
        if (!Scored(j, r)) continue;
        const TShape& shape = shapes[k][r];
        for (int pos = 0; pos <= wellWidth - shape.extent; ++pos) {
            const int c = pos + 1 - shape.leftOffset;
            // Both stages keep to the columns the falling piece can reach: the look-ahead judges
            // the next piece by the reach of the one falling now.
            if (c < reachMin[r] || c > reachMax[r]) continue;
            TCandidate rec{c, r, 0, parent ? parent->skullRowsPlain : 0,
                           parent ? parent->skullRowsMarked : 0};
            TPlacement pl{r, pos, c, shape};
            pl.land = LandingRow(k, r, c, pl.bombLanding);
            const std::vector<int> items = AddTerms(j, pl, rec);
            candidates.push_back(rec);  // 18.
            if (items.empty()) continue;
            for (int action : items) queuedKeys.push_back(m.KeyBindings[action][seat]);
            return false;
        }
    }
    return true;
}

}  // namespace ai

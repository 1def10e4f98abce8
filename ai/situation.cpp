#include "ai/tai.h"
#include "match/penalties.h"

// The situation flags: how high both stacks stand, which penalties weigh on either seat, whether
// a marked row can be completed with a lone skull, and whether a deep well waits for the bar.
namespace ai {

using match::Match;
using match::TPlayer;

namespace {

// Scanning columns 2 … W from column 1: a column becomes the tallest when its top is higher than
// the tallest so far, otherwise the deepest when it is lower than the deepest so far.
void TallestAndDeepest(const std::array<uint8_t, 11>& H, int W, uint8_t& tallest,
                       uint8_t& deepest) {
    tallest = deepest = 1;
    for (int c = 2; c <= W && c <= 10; ++c) {
        if (H[c] < H[tallest])
            tallest = static_cast<uint8_t>(c);
        else if (H[c] > H[deepest])
            deepest = static_cast<uint8_t>(c);
    }
}

// Whether every empty cell of row r is open from above, so a piece can still drop into it.
bool RowOpen(const match::Grid& solid, const std::array<uint8_t, 11>& H, int W, int r) {
    for (int c = 1; c <= W; ++c)
        if (!solid[c][r] && H[c] < r) return false;
    return true;
}

// The first marked row from `first` down whose skull count is odd and whose gaps are all open:
// completing it kills. Returns 0 when there is none.
int KillRow(const std::array<uint8_t, 24>& marks, const std::array<uint8_t, 24>& skulls,
            const match::Grid& solid, const std::array<uint8_t, 11>& H, int W, int first) {
    for (int r = std::max(first, 1); r <= 23; ++r)
        if (marks[r] && (skulls[r] & 1) && RowOpen(solid, H, W, r)) return r;
    return 0;
}

bool AnyLastingPenalty(const TPlayer& p) {
    for (int slot = match::SlotChika; slot <= match::SlotGokyukei; ++slot)
        if (p.PenaltySlots[slot] && p.PenaltySlots[slot]->Active) return true;
    return false;
}

// The heights the flags compare, each read from its seat's own well at the indexes found: the
// seat's from the working copy, the opponent's from its stored column tops.
struct THeights {
    int top, oTop;  // the seats' entry rows
    int tallest, deepest, oTallest;
};

// How high both stacks stand, and a last life with a skull piece in hand.
uint16_t StackFlags(const TAI& ai, const TPlayer& s, const TPlayer& o, const THeights& h) {
    uint16_t f = 0;
    if (ai.level >= 1 && (h.oTallest < 16 || o.Dai->Active || o.Sema->Active || o.Kura->Active))
        f |= SituationOpponentHigh;
    if (ai.level >= 1 && s.Lives == 1 && ai.evalKind == 10) f |= SituationLastLifeSkull;
    if (h.deepest < h.top + 10 || h.tallest < h.top + 7)
        f |= SituationDanger;
    else if (h.deepest < h.top + 13 || h.tallest < h.top + 10)
        f |= SituationCaution;
    return f;
}

// Penalties on the seat that clearing a marked row would send back, by how much they hurt;
// `f` holds the stack flags.
uint16_t ReturnFlags(const TPlayer& s, const THeights& h, uint16_t f) {
    uint16_t r = 0;
    if (s.Chika->Active) {
        if (h.top + 7 > h.tallest || h.oTallest < h.top + 4)
            r |= SituationReturnUrgent;
        else if (h.top + 9 > h.tallest || h.oTallest < h.top + 6)
            r |= SituationReturnWanted;
        else
            r |= SituationReturnMild;
    }
    if (s.Kura->Active) r |= SituationReturnWanted;
    if (s.Mushi->Active) {
        const bool long_ = s.Mushi->Level > 17 && s.Mushi->Remaining > 20;
        if (long_ && (f & (SituationDanger | SituationCaution)))
            r |= SituationReturnUrgent;
        else if (long_)
            r |= SituationReturnWanted;
        else
            r |= SituationReturnMild;
    }
    return r;
}

// With nothing of our own to send back, clearing a marked row wastes it; spare the marks the
// more, the worse the opponent's penalties would make a return for us.
uint16_t SaveMarkFlags(const TPlayer& s, const TPlayer& o, const THeights& h) {
    if (AnyLastingPenalty(s)) return 0;
    uint16_t f = 0;
    if (o.Kura->Active && o.Kura->Remaining > 10) f |= SituationSaveMarksHard;
    if (!o.Kura->Active && o.Kura->Remaining < 10) f |= SituationSaveMarks;
    if (o.Dai->Active) f |= SituationSaveMarks;
    if (o.Chika->Active) {
        if (h.tallest < h.oTop + 4)
            f |= SituationSaveMarksHard;
        else if (h.tallest < h.oTop + 6)
            f |= SituationSaveMarks;
        else
            f |= SituationSaveMarksLight;
    }
    return f;
}

// The bar's well, on the working copy: every row around the bottom of the deepest column full
// but for that column, and the column clearly lower than its neighbours.
uint16_t WellFlags(const TAI& ai, int tallest, int deepest, int top) {
    const TWorkWell& work = ai.work;
    const int H = work.ColumnTop[deepest];
    bool ready = work.ColumnTop[tallest] > top + 8 && H >= 18 && H <= 24;
    for (int r : {H - 1, H - 2, H - 3, H - 5})
        ready = ready && r >= 1 && r <= 23 && work.RowFill[r] == ai.wellWidth - 1;
    if (!ready) return 0;
    const int left = ai.steps[deepest - 1], right = ai.steps[deepest];
    if (left > 3 || right < -3) return SituationWellReady;
    if (left > 2 || right < -2) return SituationWellShallow;
    return 0;
}

// Marked rows that a lone skull would complete, ours first (its row goes into `specialRow`), and
// the opponent's nearly full marked rows; `f` holds the flags so far.
uint16_t KillRowFlags(const TAI& ai, const TPlayer& s, const TPlayer& o, uint16_t f,
                      int32_t& specialRow) {
    uint16_t k = 0;
    const TWorkWell& work = ai.work;
    specialRow = 0;
    if (ai.level >= 2 && (s.LinesLeft <= 5 || o.Lives == 1) &&
        !(f & (SituationDanger | SituationSaveMarksHard))) {
        specialRow = KillRow(s.RowMarks, work.RowSkulls, work.Solid, work.ColumnTop, ai.wellWidth,
                             s.SpawnY + 4);
        if (specialRow) k |= SituationOwnKillRow;
    }
    if (!(k & SituationOwnKillRow) && ai.level >= 3 &&
        KillRow(o.RowMarks, o.RowSkulls, o.Solid, o.ColumnTop, o.WellWidth, o.SpawnY + 4))
        k |= SituationOpponentKillRow;
    if (ai.level >= 2 && (f & (SituationSaveMarks | SituationSaveMarksHard))) {
        for (int r = std::max(o.SpawnY + 4, 1); r <= 23; ++r) {
            const int gaps = o.WellWidth - o.RowFill[r];
            if (o.RowMarks[r] && o.RowFill[r] >= 1 && gaps <= 5 &&
                RowOpen(o.Solid, o.ColumnTop, o.WellWidth, r)) {
                k |= SituationOpponentMarkedRow;
                break;
            }
        }
    }
    return k;
}

// How many of the best first-stage placements get the look-ahead: more when the stack is high or
// a skull piece is to be placed, fewer at the two weak strengths.
int FinalistLimit(uint16_t f, int evalKind, int level) {
    int n = 8;
    if (f & SituationDanger)
        n = 12;
    else if (f & (SituationLastLifeSkull | SituationCaution))
        n = 8;
    else if (evalKind == 9 || evalKind == 10)
        n = 12;
    return level <= 1 ? n - 4 : n;
}

}  // namespace

void TAI::ComputeSituation(Match& m, int seat) {
    TPlayer& s = m.Seats[seat];
    TPlayer& o = m.Seats[match::OpponentOf(seat)];
    uint8_t tallest, deepest, oTallest, oDeepest;
    TallestAndDeepest(work.ColumnTop, wellWidth, tallest, deepest);
    TallestAndDeepest(o.ColumnTop, o.WellWidth, oTallest, oDeepest);
    s.ComputerScratch = {tallest, deepest};
    o.ComputerScratch = {oTallest, oDeepest};

    const THeights h{s.SpawnY, o.SpawnY, s.ColumnTop[tallest], s.ColumnTop[deepest],
                     o.ColumnTop[oTallest]};
    uint16_t f = StackFlags(*this, s, o, h);
    f |= ReturnFlags(s, h, f);
    f |= SaveMarkFlags(s, o, h);
    f |= WellFlags(*this, tallest, deepest, h.top);
    f |= KillRowFlags(*this, s, o, f, specialRow);
    situation = f;
    finalistLimit = FinalistLimit(f, evalKind, level);
}

}  // namespace ai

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

}  // namespace

void TAI::ComputeSituation(Match& m, int seat) {
    TPlayer& s = m.Seats[seat];
    TPlayer& o = m.Seats[match::OpponentOf(seat)];
    const int W = wellWidth;
    uint8_t tallest, deepest, oTallest, oDeepest;
    TallestAndDeepest(work.ColumnTop, W, tallest, deepest);
    TallestAndDeepest(o.ColumnTop, o.WellWidth, oTallest, oDeepest);
    s.ComputerScratch = {tallest, deepest};
    o.ComputerScratch = {oTallest, oDeepest};

    // Heights in the flags are read from each seat's own well at these indexes.
    const int top = s.SpawnY, oTop = o.SpawnY;
    const int hTallest = s.ColumnTop[tallest], hDeepest = s.ColumnTop[deepest];
    const int oHTallest = o.ColumnTop[oTallest];
    uint16_t f = 0;
    if (level >= 1 && (oHTallest < 16 || o.Dai->Active || o.Sema->Active || o.Kura->Active))
        f |= SituationOpponentHigh;
    if (level >= 1 && s.Lives == 1 && evalKind == 10) f |= SituationLastLifeSkull;
    if (hDeepest < top + 10 || hTallest < top + 7)
        f |= SituationDanger;
    else if (hDeepest < top + 13 || hTallest < top + 10)
        f |= SituationCaution;
    if (s.Chika->Active) {
        if (top + 7 > hTallest || oHTallest < top + 4)
            f |= SituationReturnUrgent;
        else if (top + 9 > hTallest || oHTallest < top + 6)
            f |= SituationReturnWanted;
        else
            f |= SituationReturnMild;
    }
    if (s.Kura->Active) f |= SituationReturnWanted;
    if (s.Mushi->Active) {
        const bool long_ = s.Mushi->Level > 17 && s.Mushi->Remaining > 20;
        if (long_ && (f & (SituationDanger | SituationCaution)))
            f |= SituationReturnUrgent;
        else if (long_)
            f |= SituationReturnWanted;
        else
            f |= SituationReturnMild;
    }
    // With nothing of our own to send back, clearing a marked row wastes it; spare the marks the
    // more, the worse the opponent's penalties would make a return for us.
    if (!AnyLastingPenalty(s)) {
        if (o.Kura->Active && o.Kura->Remaining > 10) f |= SituationSaveMarksHard;
        if (!o.Kura->Active && o.Kura->Remaining < 10) f |= SituationSaveMarks;
        if (o.Dai->Active) f |= SituationSaveMarks;
        if (o.Chika->Active) {
            if (hTallest < oTop + 4)
                f |= SituationSaveMarksHard;
            else if (hTallest < oTop + 6)
                f |= SituationSaveMarks;
            else
                f |= SituationSaveMarksLight;
        }
    }

    // The bar's well, on the working copy: every row around the bottom of the deepest column
    // full but for that column, and the column clearly lower than its neighbours.
    {
        const int H = work.ColumnTop[deepest];
        int result = 2;
        bool ready = work.ColumnTop[tallest] > top + 8 && H >= 18 && H <= 24;
        for (int r : {H - 1, H - 2, H - 3, H - 5})
            ready = ready && r >= 1 && r <= 23 && work.RowFill[r] == W - 1;
        if (ready) {
            const int left = steps[deepest - 1], right = steps[deepest];
            if (left > 3 || right < -3)
                result = 0;
            else if (left > 2 || right < -2)
                result = 1;
        }
        if (result == 1) f |= SituationWellShallow;
        if (result == 0) f |= SituationWellReady;
    }

    specialRow = 0;
    if (level >= 2 && (s.LinesLeft <= 5 || o.Lives == 1) &&
        !(f & (SituationDanger | SituationSaveMarksHard))) {
        specialRow = KillRow(s.RowMarks, work.RowSkulls, work.Solid, work.ColumnTop, W, top + 4);
        if (specialRow) f |= SituationOwnKillRow;
    }
    if (!(f & SituationOwnKillRow) && level >= 3 &&
        KillRow(o.RowMarks, o.RowSkulls, o.Solid, o.ColumnTop, o.WellWidth, oTop + 4))
        f |= SituationOpponentKillRow;
    if (level >= 2 && (f & (SituationSaveMarks | SituationSaveMarksHard))) {
        for (int r = std::max(oTop + 4, 1); r <= 23; ++r) {
            const int gaps = o.WellWidth - o.RowFill[r];
            if (o.RowMarks[r] && o.RowFill[r] >= 1 && gaps <= 5 &&
                RowOpen(o.Solid, o.ColumnTop, o.WellWidth, r)) {
                f |= SituationOpponentMarkedRow;
                break;
            }
        }
    }
    situation = f;

    if (f & SituationDanger)
        finalistLimit = 12;
    else if (f & (SituationLastLifeSkull | SituationCaution))
        finalistLimit = 8;
    else if (evalKind == 9 || evalKind == 10)
        finalistLimit = 12;
    else
        finalistLimit = 8;
    if (level <= 1) finalistLimit -= 4;
}

}  // namespace ai

#include <algorithm>

#include "ai/tai.h"
#include "match/penalties.h"
#include "match/pieces.h"

// Planning: one stage per tick until a plan is ready, so no tick scores more than one piece's
// placements (at most 4 rotations × 10 columns).
namespace ai {

using match::Match;
using match::TPlayer;

namespace {

bool ByCost(const TCandidate& a, const TCandidate& b) {
    return a.cost < b.cost;
}

}  // namespace

TPace PaceBounds(int level) {
    static constexpr TPace bounds[4] = {{33, 37}, {23, 27}, {13, 17}, {9, 11}};
    return bounds[std::clamp(level, 0, 3)];
}

void TAI::StartMatch(Match& m, int seat) {
    shapes = BuildShapeTable();
    ResetPlan();  // nothing of the last match's plan carries over
    StartLife(m, seat);
}

// The two weak strengths draw their pace afresh at every life: one draw, random(3).
void TAI::StartLife(Match& m, int seat) {
    switch (level) {
        case 0:
            period = 37 - m.Random.Random(3);
            break;
        case 1:
            period = 27 - m.Random.Random(3);
            break;
        case 2:
            period = 15;
            break;
        default:
            period = 10;
            break;
    }
    countdown = period;
    enabled = 1;
    situation = 0;
    pathMode = 0;
    dropOnArrival = 0;
    stage = 0;
    waitTicks = 0;
    replanDelay = 0;
    evalKind = m.Seats[seat].PieceKind;
    finalistLimit = 8;
}

void TAI::Tick(Match& m, int seat) {
    const TPlayer& p = m.Seats[seat];
    if (p.State != match::Playing || !enabled) return;
    countdown -= 1;
    if (replanDelay > 0 && --replanDelay == 0) ResetPlan();
    if (!planReady) PlanningStep(m, seat);
    if (countdown > 0) return;
    ActionStep(m, seat);
    countdown = period;
}

void TAI::RefreshWork(const Match& m, int seat) {
    const TPlayer& p = m.Seats[seat];
    work.Solid = p.Solid;
    work.ColumnTop = p.ColumnTop;
    work.BombTop = p.BombTop;
    work.RowSkulls = p.RowSkulls;
    work.RowFill = p.RowFill;
    wellWidth = p.WellWidth;
}

void TAI::ComputeSteps() {
    steps[0] = 0;
    for (int i = 1; i <= 9; ++i) steps[i] = work.ColumnTop[i + 1] - work.ColumnTop[i];
    steps[10] = -4;
}

void TAI::PlanningStep(Match& m, int seat) {
    const TPlayer& p = m.Seats[seat];
    RefreshWork(m, seat);
    if (stage == 0) {
        evalKind = p.PieceKind;
    } else {
        if (stage > static_cast<int>(finalists.size())) {
            ResetPlan();
            return;
        }
        SimulateDrop(finalists[stage - 1], p.PieceKind);
        evalKind = p.NextKind;
    }
    ComputeSteps();
    ComputeSituation(m, seat);

    if (finalists.empty()) {
        candidates.clear();
        EvaluatePlacements(m, seat, evalKind, nullptr);
        stage = 1;
        SelectFinalists();
        // The target is provisional: the opponent steers towards it while the look-ahead runs.
        // Items bought here need no look-ahead, so that plan is ready at once.
        if (queuedKeys.empty()) {
            if (!finalists.empty()) ChooseTarget(m, seat);
            return;
        }
    } else if (queuedKeys.empty()) {
        candidates.clear();
        const TCandidate parent = finalists[stage - 1];
        EvaluatePlacements(m, seat, evalKind, &parent);
        std::stable_sort(candidates.begin(), candidates.end(), ByCost);
        if (!candidates.empty()) finalists[stage - 1].cost += candidates.front().cost;
        candidates.clear();
        if (stage < static_cast<int>(finalists.size()) && queuedKeys.empty()) {
            stage += 1;
            return;
        }
    }
    if (queuedKeys.empty()) ChooseTarget(m, seat);
    stage = 0;
    planReady = 1;
    candidates.clear();
    finalists.clear();
}

// Plays the current piece into the working copy at the finalist's place and removes the rows it
// fills, so the look-ahead meets the well the next piece will really meet.
void TAI::SimulateDrop(const TCandidate& finalist, int kind) {
    bool bombLanding = false;
    const int land = LandingRow(kind, finalist.rotation, finalist.column, bombLanding);
    const int W = wellWidth;
    for (const match::PieceCell& cell :
         match::PieceTable()[kind].cells.rotations[finalist.rotation & 3]) {
        const int c = finalist.column + cell.dx, r = land + cell.dy;
        if (r < 1 || r > 23 || c < 1 || c > 10) break;
        work.Solid[c][r] = 1;
        work.RowFill[r] += 1;
        if (cell.code == match::CellSkull) work.RowSkulls[r] += 1;
        if (cell.code == match::CellBomb) {
            for (int n = std::max(1, c - 1); n <= std::min(W, c + 1); ++n)
                if (r - 1 < work.BombTop[n]) work.BombTop[n] = static_cast<uint8_t>(r - 1);
        }
        if (r < work.ColumnTop[c]) work.ColumnTop[c] = static_cast<uint8_t>(r);
    }
    for (int r = 23; r >= 2;) {
        if (work.RowFill[r] != W) {
            --r;
            continue;
        }
        for (int y = r; y >= 2; --y) {
            for (int c = 1; c <= W; ++c) work.Solid[c][y] = work.Solid[c][y - 1];
            work.RowFill[y] = work.RowFill[y - 1];
            work.RowSkulls[y] = work.RowSkulls[y - 1];
        }
        for (int c = 1; c <= W; ++c) work.Solid[c][1] = 0;
        work.RowFill[1] = 0;
        work.RowSkulls[1] = 0;
        // Every column sinks by the removed row; an empty column stays at the floor (24) rather
        // than sinking through it, or the next landing would be counted below the well.
        for (int c = 1; c <= 10; ++c) {
            work.ColumnTop[c] = static_cast<uint8_t>(std::min(work.ColumnTop[c] + 1, 24));
            work.BombTop[c] = static_cast<uint8_t>(std::min(work.BombTop[c] + 1, 24));
        }
    }
}

// Keeps the best N + 1 and every record that completes a row with a lone skull, whatever its
// cost: those are the placements that take lives.
void TAI::SelectFinalists() {
    std::stable_sort(candidates.begin(), candidates.end(), ByCost);
    finalists.clear();
    const int count = static_cast<int>(candidates.size());
    const int keep = count == 0 ? 0 : std::min(finalistLimit, count - 1) + 1;
    for (int i = 0; i < count; ++i) {
        const TCandidate& c = candidates[i];
        if (i < keep || c.skullRowsPlain > 0 || c.skullRowsMarked > 0) finalists.push_back(c);
    }
    if (finalists.empty()) ResetPlan();
    candidates.clear();
}

// In the dark the opponent misjudges: one draw, random(count), picks one of the best three.
void TAI::ChooseTarget(Match& m, int seat) {
    const TPlayer& p = m.Seats[seat];
    std::stable_sort(finalists.begin(), finalists.end(), ByCost);
    if (finalists.empty()) return;
    if (p.Kura->Active) {
        const int count = static_cast<int>(finalists.size());
        std::swap(finalists[0], finalists[std::min(2, m.Random.Random(count))]);
    }
    targetColumn = static_cast<int8_t>(finalists[0].column);
    targetRotation = static_cast<uint8_t>(finalists[0].rotation);
    evalKind = p.PieceKind;
}

// The box row where the piece comes to rest in the working copy, judged by the column tops alone;
// a bomb cell stops one row above a bomb's neighbourhood, which counts as a bomb landing.
int TAI::LandingRow(int kind, int rotation, int column, bool& bombLanding) const {
    int m = 24;
    bombLanding = false;
    for (const match::PieceCell& cell : match::PieceTable()[kind].cells.rotations[rotation & 3]) {
        const int c = column + cell.dx;
        if (c < 1 || c > 10) continue;
        if (work.ColumnTop[c] - cell.dy < m) {
            m = work.ColumnTop[c] - cell.dy;
            bombLanding = false;
        }
        if (cell.code == match::CellBomb && m >= work.BombTop[c] - cell.dy + 1) {
            m = work.BombTop[c] - cell.dy + 1;
            bombLanding = true;
        }
    }
    return std::max(m - 1, 1);
}

void TAI::ResetPlan() {
    planReady = 0;
    stage = 0;
    countdown = period;
    pathMode = 0;
    candidates.clear();
    finalists.clear();
    queuedKeys.clear();
}

// A plan already made is kept for a while (random(2 × period) ticks, one draw) before it is
// thrown away; a plan still being made restarts at once.
void TAI::Disturb(Match& m) {
    if (planReady)
        replanDelay = m.Random.Random(2 * period);
    else
        ResetPlan();
}

void TAI::AdjustPeriod(int delta) {
    const TPace pace = PaceBounds(level);
    period = std::clamp(period - delta, pace.low, pace.high);
}

}  // namespace ai

#include "ai/duvor.h"

#include <algorithm>

namespace ai {

namespace {

TAI* Of(match::Match& m, int seat) {
    return m.Seats[seat].AI;
}

}  // namespace

TAI& TDuvor::Seat(match::Match& m, int seat, int level) {
    ais_[seat] = std::make_unique<TAI>(std::clamp(level, 0, 3));
    match::TPlayer& p = m.Seats[seat];
    p.Computer = true;
    p.ComputerLevel = ais_[seat]->level;
    p.AI = ais_[seat].get();
    return *ais_[seat];
}

void TDuvor::Release(match::Match& m, int seat) {
    match::TPlayer& p = m.Seats[seat];
    p.Computer = false;
    p.ComputerLevel = 0;
    p.AI = nullptr;
    ais_[seat].reset();
}

void TDuvor::Tick(match::Match& m, int seat) {
    if (TAI* ai = Of(m, seat)) ai->Tick(m, seat);
}

// A new piece may go anywhere the walls allow and waits one action step. A plan still standing
// belongs to the piece before (it locked under gravity or a soft drop before the drop key came),
// so it is thrown away rather than steered with the new piece.
void TDuvor::NewPiece(match::Match& m, int seat) {
    TAI* ai = Of(m, seat);
    if (!ai) return;
    ai->waitTicks = 1;
    ai->ResetReach(m, seat, m.Seats[seat].PieceKind);
    if (ai->planReady || ai->stage != 0) ai->ResetPlan();
}

void TDuvor::ResetPlan(match::Match& m, int seat) {
    if (TAI* ai = Of(m, seat)) ai->ResetPlan();
}

void TDuvor::Disturb(match::Match& m, int seat) {
    if (TAI* ai = Of(m, seat)) ai->Disturb(m);
}

void TDuvor::StartMatch(match::Match& m, int seat) {
    if (TAI* ai = Of(m, seat)) ai->StartMatch(m, seat);
}

void TDuvor::StartLife(match::Match& m, int seat) {
    if (TAI* ai = Of(m, seat)) ai->StartLife(m, seat);
}

void TDuvor::Died(match::Match& m, int seat) {
    if (TAI* ai = Of(m, seat)) {
        ai->ResetPlan();
        ai->enabled = 0;
    }
}

void TDuvor::AdjustPeriod(match::Match& m, int seat, int delta) {
    if (TAI* ai = Of(m, seat)) ai->AdjustPeriod(delta);
}

void TDuvor::Wait(match::Match& m, int seat, int ticks) {
    if (TAI* ai = Of(m, seat)) ai->waitTicks = ticks;
}

}  // namespace ai

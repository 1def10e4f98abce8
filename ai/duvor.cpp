#include "ai/duvor.h"

#include <algorithm>

namespace ai {

TAI& TDuvor::Seat(match::Match& m, int seat, int level) {
    ais_[seat] = std::make_unique<TAI>(std::clamp(level, 0, 3));
    match::TPlayer& p = m.Seats[seat];
    p.Computer = true;
    p.ComputerLevel = ais_[seat]->level;
    return *ais_[seat];
}

void TDuvor::Release(match::Match& m, int seat) {
    match::TPlayer& p = m.Seats[seat];
    p.Computer = false;
    p.ComputerLevel = 0;
    ais_[seat].reset();
}

void TDuvor::Tick(match::Match& m, int seat) {
    if (TAI* ai = Planner(seat)) ai->Tick(m, seat);
}

// A new piece may go anywhere the walls allow and waits one action step. A plan still standing
// from the piece before (it locked on its own before the drop key came) is kept and steers the
// new piece to the same place; only the drop armed by the move onto that target is not carried
// over, since it would drop the new piece wherever it first stops.
void TDuvor::NewPiece(match::Match& m, int seat) {
    TAI* ai = Planner(seat);
    if (!ai) return;
    ai->waitTicks = 1;
    ai->dropOnArrival = 0;
    ai->ResetReach(m, seat, m.Seats[seat].PieceKind);
}

void TDuvor::ResetPlan(match::Match& /*m*/, int seat) {
    if (TAI* ai = Planner(seat)) ai->ResetPlan();
}

void TDuvor::Disturb(match::Match& m, int seat) {
    if (TAI* ai = Planner(seat)) ai->Disturb(m);
}

// The menus only mark a seat computer-played and pick its strength; its TAI is made here, at the
// start of the match, whenever the seat has none yet or one of another strength.
void TDuvor::StartMatch(match::Match& m, int seat) {
    const match::TPlayer& p = m.Seats[seat];
    TAI* ai = Planner(seat);
    if (!ai || ai->level != p.ComputerLevel) ai = &Seat(m, seat, p.ComputerLevel);
    ai->StartMatch(m, seat);
}

void TDuvor::StartLife(match::Match& m, int seat) {
    if (TAI* ai = Planner(seat)) ai->StartLife(m, seat);
}

void TDuvor::Died(match::Match& /*m*/, int seat) {
    if (TAI* ai = Planner(seat)) {
        ai->ResetPlan();
        ai->enabled = 0;
    }
}

void TDuvor::AdjustPeriod(match::Match& /*m*/, int seat, int delta) {
    if (TAI* ai = Planner(seat)) ai->AdjustPeriod(delta);
}

void TDuvor::Wait(match::Match& /*m*/, int seat, int ticks) {
    if (TAI* ai = Planner(seat)) ai->waitTicks = ticks;
}

}  // namespace ai

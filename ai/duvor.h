#pragma once
#include <array>
#include <memory>

#include "ai/tai.h"
#include "match/match.h"

// The engine's seam to the computer opponent: it owns one TAI per computer-played seat and passes
// the engine's calls on to the seat's TAI.
namespace ai {

constexpr const char* ComputerName = "duvor";

class TDuvor : public match::ComputerOpponent {
public:
    // Makes the seat computer-played at `level` (0 … 3) with a fresh TAI; the caller names it.
    TAI& Seat(match::Match& m, int seat, int level);
    // The seat is played by a person again; its TAI is destroyed.
    void Release(match::Match& m, int seat);
    // The seat's planner, or none while a person plays it.
    TAI* Planner(int seat) { return ais_[seat].get(); }

    void Tick(match::Match& m, int seat) override;
    void NewPiece(match::Match& m, int seat) override;
    void ResetPlan(match::Match& m, int seat) override;
    void Disturb(match::Match& m, int seat) override;
    void StartMatch(match::Match& m, int seat) override;
    void StartLife(match::Match& m, int seat) override;
    void Died(match::Match& m, int seat) override;
    void AdjustPeriod(match::Match& m, int seat, int delta) override;
    void Wait(match::Match& m, int seat, int ticks) override;

private:
    std::array<std::unique_ptr<TAI>, 2> ais_;
};

}  // namespace ai

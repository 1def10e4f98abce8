#pragma once
// What must hold of a seat after every tick, whoever plays it and whatever arrives for it: the row
// and column data agree with the grids, the falling piece lies in the free well, the frame is
// closed, and a seat is not alive only while it dies. The seeded computer matches check both seats
// with it; the network checks (the hostile peer, the message fuzz target) check the local seat.
#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "match/match.h"
#include "match/pieces.h"

namespace seatcheck {

// One problem, one line: "seat N …".
template <typename... Parts>
std::string ProblemLine(int seat, const Parts&... parts) {
    std::ostringstream line;
    line << "seat " << seat << ' ';
    (line << ... << parts);
    return line.str() + "\n";
}

// Two kinds of lock write a piece without counting it into RowFill, as the rules intend: a lock by
// bomb contact (the blast that follows ends with a recount), and the lock of a piece that found no
// room (the seat dies and its reset recounts). The cells of those locks, per seat and row, are the
// only shortfall allowed. The report's locks and spawns and the events' sounds tell them.
class UncountedLocks {
public:
    std::array<std::array<int, match::GridRows>, 2> rows{};

    void PieceLocked(const match::Match& m, int seat) {
        lockSeat_ = seat;
        lockRows_.clear();
        const match::TPlayer& p = m.Seats[seat];
        for (const match::PieceCell& cell : p.PieceCells->rotations[p.PieceRot & 3])
            lockRows_.push_back(p.PieceY + cell.dy);
    }
    void PieceSpawned(const match::Match& m, int seat) {
        // A spawn that found no room has just locked the piece where it stands.
        if (seat == lockSeat_ && PieceCellsSolid(m.Seats[seat])) Excuse();
        lockSeat_ = -1;
    }
    void SoundPlayed(std::string_view name) {
        if (name == "explosion1") Excuse();  // right after a lock: the bombs touched
        lockSeat_ = -1;
    }

private:
    int lockSeat_ = -1;
    std::vector<int> lockRows_;  // the rows of the last lock's cells

    static bool PieceCellsSolid(const match::TPlayer& p) {
        for (const match::PieceCell& cell : p.PieceCells->rotations[p.PieceRot & 3]) {
            const int c = p.PieceX + cell.dx, r = p.PieceY + cell.dy;
            if (c < 0 || c >= match::GridColumns || r < 0 || r >= match::GridRows ||
                p.Solid[c][r] != 1)
                return false;
        }
        return true;
    }
    void Excuse() {
        if (lockSeat_ < 0) return;
        for (int row : lockRows_)
            if (row >= 1 && row <= 23) ++rows[lockSeat_][row];
        lockSeat_ = -1;
    }
};

// The problems of one seat, one line each, or empty. stateBefore is the seat's state before the
// tick (or message): a game set ends a wipe or a death at once.
class SeatCheck {
public:
    SeatCheck(const match::Match& m, UncountedLocks& locks) : m_(m), locks_(locks) {}

    std::string Problems(int seat, uint8_t stateBefore) {
        problems_.clear();
        CheckRowData(seat, stateBefore);
        CheckPiece(seat);
        CheckFrame(seat);
        CheckAlive(seat);
        return problems_;
    }

    template <typename... Parts>
    void Report(int seat, const Parts&... parts) {
        problems_ += ProblemLine(seat, parts...);
    }

private:
    const match::Match& m_;
    UncountedLocks& locks_;
    std::string problems_;

    // One pass over the well through raw column pointers: the seeded matches run this after every
    // tick, and the sanitizer build is not optimised.
    void CheckRowData(int s, uint8_t stateBefore) {
        using namespace match;
        const TPlayer& p = m_.Seats[s];
        // The wipe empties rows without recounting; the reset that ends it recounts everything.
        if (p.State == Wiping || stateBefore == Wiping) return;
        int fill[GridRows] = {}, skulls[GridRows] = {};
        for (int c = 1; c <= 10; ++c) {
            const uint8_t* solid = p.Solid[c].data();
            const uint8_t* well = p.Well[c].data();
            int top = 0;
            const bool inWell = c <= p.WellWidth;
            for (int r = 1; r <= 23; ++r) {
                if (solid[r] && !top) top = r;
                fill[r] += inWell && solid[r];
                skulls[r] += well[r] == CellSkull;
            }
            if (!top) top = FloorRow;
            if (p.ColumnTop[c] != top)
                Report(s, "ColumnTop[", c, "] ", int{p.ColumnTop[c]}, ", the grid says ", top);
        }
        // A dying seat repaints its cells; the skull count stays with what they were.
        const bool dying = p.State == Dying || stateBefore == Dying;
        bool counted = true;
        for (int r = 1; r <= 23; ++r) {
            const int shortfall = fill[r] - p.RowFill[r];
            counted &= shortfall == 0;
            if (shortfall < 0 || shortfall > locks_.rows[s][r])
                Report(s, "RowFill[", r, "] ", int{p.RowFill[r]}, ", the grid says ", fill[r]);
            if (!dying && p.RowSkulls[r] != skulls[r])
                Report(s, "RowSkulls[", r, "] ", int{p.RowSkulls[r]}, ", the codes say ",
                       skulls[r]);
        }
        if (counted) locks_.rows[s] = {};
    }

    void CheckPiece(int s) {
        const match::TPlayer& p = m_.Seats[s];
        if (p.State != match::Playing) return;
        for (const match::PieceCell& cell : p.PieceCells->rotations[p.PieceRot & 3]) {
            const int c = p.PieceX + cell.dx, r = p.PieceY + cell.dy;
            if (c < 1 || c > p.WellWidth || r < 1 || r > 23 || p.Solid[c][r] != 0)
                Report(s, "falling piece kind ", p.PieceKind, " has a cell at (", c, ", ", r,
                       ") off the free well");
        }
    }

    void CheckFrame(int s) {
        const match::TPlayer& p = m_.Seats[s];
        const int wall = p.WellWidth + 1;
        const uint8_t *left = p.Solid[0].data(), *right = p.Solid[wall].data();
        for (int r = 0; r <= match::FloorRow; ++r)
            if (!left[r] || !right[r]) Report(s, "frame open at row ", r);
        for (int c = 0; c <= wall; ++c) {
            const uint8_t* column = p.Solid[c].data();
            if (!column[0] || !column[match::FloorRow]) Report(s, "frame open at column ", c);
        }
    }

    void CheckAlive(int s) {
        const match::TPlayer& p = m_.Seats[s];
        if (p.State != match::GameOver && p.Alive == (p.State == match::Dying))
            Report(s, "state ", int{p.State}, " with Alive ", p.Alive);
    }
};

// A game whose report and events belong to someone else (a network game: its network match and the
// shell's events): this stands in front of both, passes every call on, and keeps the uncounted
// locks. Game sets are counted, with the check's own test of whether one may write records.
class SeamWatch : public match::SeatReport, public match::MatchEvents {
public:
    UncountedLocks locks;
    int gameSets = 0;

    // In front of the match's present report and events; Remove puts them back.
    void Install(match::Match& m) {
        report_ = m.Report;
        events_ = m.Events;
        m.Report = this;
        m.Events = this;
    }
    void Remove(match::Match& m) {
        if (m.Report == this) m.Report = report_;
        if (m.Events == this) m.Events = events_;
    }
    bool Installed(const match::Match& m) const { return m.Report == this && m.Events == this; }

    // SeatReport
    void PieceMoved(const match::Match& m, int seat) override { report_->PieceMoved(m, seat); }
    void PieceLocked(const match::Match& m, int seat) override {
        locks.PieceLocked(m, seat);
        report_->PieceLocked(m, seat);
    }
    void PieceSpawned(const match::Match& m, int seat) override {
        locks.PieceSpawned(m, seat);
        report_->PieceSpawned(m, seat);
    }
    void SeatReset(const match::Match& m, int seat) override { report_->SeatReset(m, seat); }
    void WellSettled(const match::Match& m, int seat) override { report_->WellSettled(m, seat); }
    void PenaltiesChanged(const match::Match& m, int seat) override {
        report_->PenaltiesChanged(m, seat);
    }
    void MarksChanged(const match::Match& m, int seat) override { report_->MarksChanged(m, seat); }
    void Died(const match::Match& m, int seat) override { report_->Died(m, seat); }
    void RoundCompleted(const match::Match& m, int seat, int overshoot) override {
        report_->RoundCompleted(m, seat, overshoot);
    }
    void LivesBlinkEnded(const match::Match& m, int seat) override {
        report_->LivesBlinkEnded(m, seat);
    }
    void BlastEnded(const match::Match& m, int seat) override { report_->BlastEnded(m, seat); }
    void LivesOverdrawn(const match::Match& m, int seat) override {
        report_->LivesOverdrawn(m, seat);
    }
    void LostMatch(const match::Match& m, int seat) override { report_->LostMatch(m, seat); }

    // MatchEvents
    void PlaySound(std::string_view name) override {
        locks.SoundPlayed(name);
        events_->PlaySound(name);
    }
    void StopSound(std::string_view name) override { events_->StopSound(name); }
    void StopAllSounds() override { events_->StopAllSounds(); }
    void ShowPausePicture() override { events_->ShowPausePicture(); }
    void MarkReplayForCheck() override { events_->MarkReplayForCheck(); }
    void GameSet() override {
        ++gameSets;
        events_->GameSet();
    }
    void Freeze() override { events_->Freeze(); }
    void ReplayTick() override { events_->ReplayTick(); }
    void StartReplayRecording() override { events_->StartReplayRecording(); }
    void FinishReplayRecording() override { events_->FinishReplayRecording(); }
    int NameTextWidth(std::string_view name) override { return events_->NameTextWidth(name); }

private:
    match::SeatReport* report_ = nullptr;
    match::MatchEvents* events_ = nullptr;
};

}  // namespace seatcheck

#include "match/clearing.h"
#include "match/flow.h"
#include "match/match.h"
#include "match/motion.h"
#include "match/penalties.h"

// The eight lasting penalties: drop, near, dark, narrow, big, ignore, speed and rest. Lengths t
// are in units of 10 descent points; the random draws are made in the order written, because
// replays depend on it.
namespace match {

namespace {

// A clear attack lasts 1 … 120 units when strong, 1 … 60 when weak.
int ClearAttackLength(Match& match, int strong) {
    return match.Random.Random(strong ? 120 : 60) + 1;
}

void RaisePanelRow(Match& match, int seat, int slot) {
    match.DrawInfo.seat[seat].penaltyRowRaised[slot] = 1;
}

}  // namespace

// ---- TOchi "落ペナ": a piece that falls more than 3 rows below the entry row is hard-dropped ----

void TOchi::Activate(int seat, int /*strong*/) {
    Active = true;
    RaisePanelRow(M(), seat, SlotOchi);
}

void TOchi::Finish(int seat) {
    TPena::Finish(seat);
    Clear();
}

// It has no length: it simply changes sides.
void TOchi::Reflect(int seat) {
    Active = false;
    M().Seats[OpponentOf(seat)].Ochi->Active = true;
    M().DrawInfo.seat[seat].penaltyPanel = 1;
    M().DrawInfo.seat[OpponentOf(seat)].penaltyPanel = 1;
}

// ---- TChika "近ペナ": new pieces enter 5 … 15 rows down ----------------------------------------

// Arriving again adds random(30) and ignores the strong or weak length, which is still drawn.
void TChika::Activate(int seat, int strong) {
    Match& m = M();
    const int t = ClearAttackLength(m, strong);
    if (!Active)
        Start(seat, m.Random.Random(11) + 5, t);
    else
        SetRemaining(Remaining + m.Random.Random(30));
    if (ComputerOpponent* ai = ComputerOf(m, seat)) ai->Wait(m, seat, 2);
}

void TChika::Start(int seat, int value, int remaining) {
    TPena::Start(seat, value, remaining);
    M().Seats[seat].SpawnY = value;
    RaisePanelRow(M(), seat, SlotChika);
}

void TChika::Finish(int seat) {
    TPena::Finish(seat);
    if (!Active) return;
    M().Seats[seat].SpawnY = 4;
    Active = false;
    Remaining = 0;
    Strong = 0;
}

void TChika::Reflect(int seat) {
    ReflectLasting(seat, *M().Seats[OpponentOf(seat)].Chika, M().Seats[seat].SpawnY);
}

// ---- TKura "暗ペナ": the well is drawn dark except for a sweeping light ------------------------

void TKura::Activate(int seat, int strong) {
    Match& m = M();
    const int t = Remaining + m.Random.Random(strong ? 35 : 10) + 1;
    if (!Active)
        Start(seat, 0, t);
    else
        SetRemaining(Remaining + t);
}

void TKura::Start(int seat, int value, int remaining) {
    TPena::Start(seat, value, remaining);
    LightColumn = 1;
    LightDir = 1;
    M().DrawInfo.fullRedraw = 1;
    M().DrawInfo.seat[seat].darkWell = 1;
    RaisePanelRow(M(), seat, SlotKura);
}

void TKura::Finish(int seat) {
    TPena::Finish(seat);
    Clear();
    M().DrawInfo.fullRedraw = 1;
}

void TKura::Renew() {
    TPena::Renew();
    LightColumn = LightRow = LastLightColumn = LastLightRow = 0;
    LightDir = 1;
    LightTimer = 0;
}

void TKura::Reflect(int seat) {
    ReflectLasting(seat, *M().Seats[OpponentOf(seat)].Kura, 0);
}

// ---- TSema "狭ペナ": the right wall moves in to leave 6 … 9 columns ----------------------------

void TSema::Activate(int seat, int strong) {
    Match& m = M();
    const int t = ClearAttackLength(m, strong);
    if (!Active)
        Start(seat, 9 - m.Random.Random(4), t);
    else
        SetRemaining(Remaining + t);
    if (ComputerOpponent* ai = ComputerOf(m, seat)) ai->Wait(m, seat, 2);
}

void TSema::Start(int seat, int value, int remaining) {
    Match& m = M();
    TPlayer& p = m.Seats[seat];
    TPena::Start(seat, value, remaining);
    p.WellWidth = value;
    // The right seat's well keeps its right edge on screen.
    if (seat == 1) p.WellX = p.WellHomeX + (10 - value) * 16;
    BuildNarrowWalls(m, seat);
    RebuildBombNear(m, seat);
    RefreshRowData(m, seat);
    m.DrawInfo.fullRedraw = 1;
    RaisePanelRow(m, seat, SlotSema);
    // The falling piece slides left until it fits again, or the seat dies.
    for (int n = 0; n >= -9; --n) {
        if (!PieceFits(m, seat, n, 0)) continue;
        if (n != 0) MovePiece(m, seat, n, 0);
        return;
    }
    Die(m, seat);
}

void TSema::Finish(int seat) {
    Match& m = M();
    TPlayer& p = m.Seats[seat];
    TPena::Finish(seat);
    if (!Active) return;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 23; ++r)
            if (p.Well[c][r] == CellFrameWall) {
                p.Well[c][r] = CellEmpty;
                p.Solid[c][r] = 0;
            }
    p.WellWidth = 10;
    if (seat == 1) p.WellX = p.WellHomeX;
    p.Well[11][0] = CellCornerTopRight;
    p.Well[11][FloorRow] = CellCornerBottomRight;
    p.Solid[11][0] = p.Solid[11][FloorRow] = 1;
    for (int r = 1; r <= 23; ++r) {
        p.Well[11][r] = CellFrameWall;
        p.Solid[11][r] = 1;
    }
    for (int c = 1; c <= 10; ++c) {
        p.Well[c][0] = p.Well[c][FloorRow] = CellFrameEdge;
        p.Solid[c][0] = p.Solid[c][FloorRow] = 1;
    }
    Strong = 0;
    Active = false;
    BuildNarrowWalls(m, seat);
    // Only the column tops: the columns given back are empty, so the row counts stand. The penalty
    // often wears off between a lock and its row test, and counting the rows again here would
    // count the locked piece twice.
    RefreshColumnTops(m, seat);
    m.DrawInfo.fullRedraw = 1;
    if (ComputerOpponent* ai = ComputerOf(m, seat)) ai->Disturb(m, seat);
}

void TSema::Reflect(int seat) {
    ReflectLasting(seat, *M().Seats[OpponentOf(seat)].Sema, M().Seats[seat].WellWidth);
}

void BuildNarrowWalls(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    const int wall = p.WellWidth + 1;
    for (int c = wall; c < GridColumns; ++c)
        for (int r = 0; r < GridRows; ++r) {
            p.Well[c][r] = CellEmpty;
            p.Solid[c][r] = 0;
        }
    // A blast still running must not empty the new wall when it ends.
    for (int c = wall; c <= 10; ++c) p.Blasted[c] = {};
    RebuildBombNear(match, seat);
    p.Well[wall][0] = CellCornerTopRight;
    p.Well[wall][FloorRow] = CellCornerBottomRight;
    p.Solid[wall][0] = p.Solid[wall][FloorRow] = 1;
    for (int r = 1; r <= 23; ++r) {
        p.Well[wall][r] = CellFrameWall;
        p.Solid[wall][r] = 1;
    }
    if (p.Sema->Active) {
        p.Kura->LightColumn = 1;
        p.Kura->LightDir = 1;
    }
}

// ---- TDai "大ペナ": new pieces may be big ones ------------------------------------------------

void TDai::Activate(int seat, int strong) {
    Match& m = M();
    const int t = ClearAttackLength(m, strong);
    if (!Active) {
        Start(seat, 0, t);
        RaisePanelRow(m, seat, SlotDai);
    } else {
        SetRemaining(Remaining + t);
    }
}

void TDai::Finish(int seat) {
    TPena::Finish(seat);
    Clear();
}

void TDai::Reflect(int seat) {
    ReflectLasting(seat, *M().Seats[OpponentOf(seat)].Dai, 0);
}

// ---- TMushi "無視ペ": keys are swallowed ----------------------------------------------------

void TMushi::Activate(int seat, int strong) {
    Match& m = M();
    const int t = ClearAttackLength(m, strong);
    if (!Active)
        Start(seat, m.Random.Random(5) + 14, t);
    else
        SetRemaining(Remaining + t);
}

// Level 14 … 18: the next trunc(random(Level + 10) / 10) keys are ignored.
void TMushi::Start(int seat, int value, int remaining) {
    TPena::Start(seat, value, remaining);
    Level = static_cast<uint8_t>(value);
    Skip = static_cast<uint8_t>(M().Random.Random(value + 10) / 10);
    RaisePanelRow(M(), seat, SlotMushi);
}

void TMushi::Finish(int seat) {
    TPena::Finish(seat);
    Skip = 0;
    Clear();
}

void TMushi::Renew() {
    TPena::Renew();
    Level = Skip = 0;
}

void TMushi::Reflect(int seat) {
    ReflectLasting(seat, *M().Seats[OpponentOf(seat)].Mushi, M().Seats[seat].Mushi->Level);
}

// ---- THaya "速ペナ": gravity of 333 … 1233 ms per row ---------------------------------------

void THaya::Activate(int seat, int strong) {
    Match& m = M();
    const int t = Remaining + ClearAttackLength(m, strong);
    if (!Active)
        Start(seat, m.Random.Random(10) * 100 + 333, t);
    else
        SetRemaining(Remaining + t);
}

void THaya::Start(int seat, int value, int remaining) {
    TPena::Start(seat, value, remaining);
    TPlayer& p = M().Seats[seat];
    p.FallInterval = p.FallTimer = value;
    RaisePanelRow(M(), seat, SlotHaya);
}

void THaya::Finish(int seat) {
    TPena::Finish(seat);
    if (Active) M().Seats[seat].FallInterval = 3000;
    Clear();
}

void THaya::Reflect(int seat) {
    ReflectLasting(seat, *M().Seats[OpponentOf(seat)].Haya, M().Seats[seat].FallInterval);
}

// ---- TGokyukei "ご休憩": only move and soft-drop keys are accepted ---------------------------

void TGokyukei::Activate(int seat, int strong) {
    Match& m = M();
    const int t = Remaining + m.Random.Random(strong ? 3 : 2) + 1;
    if (!Active)
        Start(seat, 0, t);
    else
        SetRemaining(Remaining + t);
}

void TGokyukei::Start(int seat, int value, int remaining) {
    TPena::Start(seat, value, remaining);
    Points = 0;
    RaisePanelRow(M(), seat, SlotGokyukei);
}

void TGokyukei::Finish(int seat) {
    TPena::Finish(seat);
    Clear();
}

void TGokyukei::Renew() {
    TPena::Renew();
    Points = 0;
}

void TGokyukei::Reflect(int seat) {
    ReflectLasting(seat, *M().Seats[OpponentOf(seat)].Gokyukei, 0);
}

}  // namespace match

#include "match/penalties.h"

#include <algorithm>

#include "match/clearing.h"
#include "match/flow.h"
#include "match/match.h"
#include "match/motion.h"
#include "match/pieces.h"

// The penalty base, the five one-shot actions and the operations that move penalties between the
// seats. The eight lasting classes live in lasting_penalties.cpp.
namespace match {

namespace {

TPena& Slot(Match& match, int seat, int slot) {
    return *match.Seats[seat].PenaltySlots[slot];
}

}  // namespace

// ---- TPena ----------------------------------------------------------------------------------

void TPena::Create(Match& owner, uint8_t range, std::string label) {
    Owner = &owner;
    Range = range;
    Label = std::move(label);
    Clear();
}

void TPena::Clear() {
    Active = false;
    Fire = false;
    Remaining = 0;
    Strong = 0;
}

void TPena::Renew() {
    Clear();
    Armed = false;
}

void TPena::Start(int /*seat*/, int /*value*/, int remaining) {
    Active = true;
    SetRemaining(remaining);
}

// Remaining is one byte on the panel and in network messages; longer penalties stop at 255.
void TPena::SetRemaining(int value) {
    Remaining = static_cast<uint8_t>(value > 254 ? 255 : value);
}

void TPena::Finish(int seat) {
    M().DrawInfo.seat[seat].penaltyPanel = 1;
}

void TPena::ReflectLasting(int seat, TPena& theirs, int value) {
    const int opponent = OpponentOf(seat);
    if (theirs.Active)
        theirs.SetRemaining(theirs.Remaining + Remaining);
    else
        theirs.Start(opponent, value, M().Random.Random(theirs.Range) + Remaining + 1);
    M().DrawInfo.seat[opponent].penaltyPanel = 1;
    Finish(seat);
}

// ---- The five actions -----------------------------------------------------------------------

// Draws kinds until one fits where the piece is. Every attempt draws random(7) and throws it away
// before the class draw; replays depend on that wasted draw. The 20th attempt falls back on the
// kind the seat had, which always fits unless the well changed under the piece.
void TPenaBlockChange::Activate(int seat, int /*strong*/) {
    Match& m = M();
    TPlayer& p = m.Seats[seat];
    if (ComputerOpponent* ai = ComputerOf(m, seat)) ai->Disturb(m, seat);
    const int saved = p.PieceKind;
    m.DrawInfo.QueuePieceErase(seat, p);
    for (int attempt = 1;; ++attempt) {
        m.Random.Random(7);
        const int c = m.Random.Random(100);
        int kind = p.Dai->Active && c >= 60 ? 11 + m.Random.Random(6) : m.Random.Random(7);
        if (attempt == 20) kind = saved;
        if (attempt >= 101) {
            // No kind fits where the piece stands: slide it left to the first place it fits, or
            // the seat dies. Once dead the attempts stop, so the death is counted once and a well
            // where nothing fits cannot keep the loop going.
            int n = 0;
            while (n >= -9 && !PieceFits(m, seat, n, 0)) --n;
            if (n < -9) {
                Die(m, seat);
                break;
            }
            p.PieceX += n;
        }
        p.PieceKind = kind;
        LoadKind(m, seat, kind);
        if (PieceFits(m, seat, 0, 0)) break;
    }
    m.DrawInfo.QueuePiece(seat, p);
    // The other machine shows the new kind now, not at the piece's next move.
    if (p.State != Dying) m.Report->PieceMoved(m, seat);
}

void TPenaMove::Activate(int seat, int /*strong*/) {
    MovePiece(M(), seat, Shift, 0);
    Shift = 0;
    Fire = false;
}

void TPenaMove::Renew() {
    TPena::Renew();
    Shift = 0;
}

void TPenaRotate::Activate(int seat, int /*strong*/) {
    Match& m = M();
    TurnPiece(m, seat);
    if (ComputerOpponent* ai = ComputerOf(m, seat)) ai->Disturb(m, seat);
}

// The shake: a piece change and a shift of −5 … +5 columns, fired on the next two firing ticks.
void TDance::Activate(int seat, int /*strong*/) {
    TPlayer& p = M().Seats[seat];
    p.PenaBlockChange->Fire = true;
    p.PenaMove->Fire = true;
    p.PenaMove->Shift = 5 - M().Random.Random(11);
}

void TPochi::Activate(int seat, int /*strong*/) {
    Match& m = M();
    ++m.LastScores[OpponentOf(seat)].ForcedDrops;
    StartHardDrop(m, seat);
    --Drops;
    if (Drops > 0) {
        Fire = true;
    } else {
        Fire = false;
        Drops = 0;
    }
}

void TPochi::Renew() {
    TPena::Renew();
    Drops = 0;
}

// ---- Start-up and resets --------------------------------------------------------------------

void CreateSeatPenalties(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    p.PenaMove = std::make_unique<TPenaMove>();
    p.PenaRotate = std::make_unique<TPenaRotate>();
    p.PenaBlockChange = std::make_unique<TPenaBlockChange>();
    p.Pochi = std::make_unique<TPochi>();
    p.Chika = std::make_unique<TChika>();
    p.Ochi = std::make_unique<TOchi>();
    p.Mushi = std::make_unique<TMushi>();
    p.Kura = std::make_unique<TKura>();
    p.Gokyukei = std::make_unique<TGokyukei>();
    p.Sema = std::make_unique<TSema>();
    p.Dance = std::make_unique<TDance>();
    p.Dai = std::make_unique<TDai>();
    p.Haya = std::make_unique<THaya>();

    // Range is the random part of the length a penalty gets when the opponent returns it.
    struct SlotEntry {
        TPena* pena;
        uint8_t range;
        const char* label;
    };
    const SlotEntry slots[PenaltyCount] = {
        {p.PenaBlockChange.get(), 0, ""}, {p.PenaMove.get(), 0, ""},
        {p.PenaRotate.get(), 0, ""},      {p.Dance.get(), 0, ""},
        {p.Pochi.get(), 0, ""},           {p.Ochi.get(), 0, "落ペナ"},
        {p.Chika.get(), 30, "近ペナ"},    {p.Kura.get(), 20, "暗ペナ"},
        {p.Sema.get(), 40, "狭ペナ"},     {p.Dai.get(), 20, "大ペナ"},
        {p.Mushi.get(), 20, "無視ペ"},    {p.Haya.get(), 50, "速ペナ"},
        {p.Gokyukei.get(), 2, "ご休憩"},
    };
    for (int i = 0; i < PenaltyCount; ++i) {
        slots[i].pena->Create(match, slots[i].range, slots[i].label);
        p.PenaltySlots[i] = slots[i].pena;
    }
}

void ResetSeatPenalties(Match& match, int seat) {
    for (int i = SlotBlockChange; i <= SlotPochi; ++i) {
        TPena& pena = Slot(match, seat, i);
        pena.Active = pena.Fire = pena.Armed = false;
    }
    for (int i = SlotChika; i <= SlotGokyukei; ++i) Slot(match, seat, i).Clear();
    for (int i = SlotChika; i <= SlotGokyukei; ++i) Slot(match, OpponentOf(seat), i).Armed = false;
    match.DrawInfo.seat[seat].penaltyPanel = 1;
}

// A match starts with nothing pending; this also clears the drop penalty the first seat reset
// switched on.
void ClearAllPenalties(Match& match, int seat) {
    for (int i = SlotBlockChange; i <= SlotPochi; ++i) {
        TPena& pena = Slot(match, seat, i);
        pena.Active = pena.Fire = false;
    }
    for (int i = SlotOchi; i <= SlotGokyukei; ++i) Slot(match, seat, i).Clear();
    match.DrawInfo.seat[seat].penaltyPanel = 1;
}

// One game object plays every match of a run, and replays reuse it: a match started after any
// other must equal the same match in a fresh program. A big penalty still in force would deal
// the first pieces from the big table, an old shift would move the piece at the next weak move
// attack, old forced drops and the light's timer would carry over.
void RenewSeatPenalties(Match& match, int seat) {
    for (TPena* pena : match.Seats[seat].PenaltySlots) pena->Renew();
    match.DrawInfo.seat[seat].penaltyPanel = 1;
}

// ---- Attacks --------------------------------------------------------------------------------

void FireOne(Match& match, int seat) {
    if (!match.Seats[seat].Alive) return;
    for (TPena* pena : match.Seats[seat].PenaltySlots) {
        if (!pena->Fire) continue;
        pena->Fire = false;
        pena->Activate(seat, pena->Strong);
        match.Report->PenaltiesChanged(match, seat);
        return;
    }
}

void ApplyClearEffect(Match& match, int victim, int rows) {
    TPlayer& v = match.Seats[victim];
    if (!v.Alive) return;
    platform::RandomGenerator& rnd = match.Random;
    switch (rows) {
        case 1:
            if (rnd.Random(3) != 0) {
                v.PenaMove->Shift = 1 - 2 * rnd.Random(2);
                v.PenaMove->Fire = true;
            } else {
                v.PenaRotate->Fire = true;
            }
            break;
        case 2:
            if ((match.OptionFlags & OptionBugs) && FreezeCheck(match, victim)) return;
            DrawMarks(match, victim);
            match.DrawInfo.seat[victim].rowMarks = 1;
            if (ComputerOpponent* ai = ComputerOf(match, victim)) ai->Disturb(match, victim);
            if (v.State != Playing) return;
            v.PenaBlockChange->Fire = true;
            v.PenaMove->Fire = true;
            v.PenaMove->Shift = 4 - rnd.Random(9);
            break;
        case 3:
            if (rnd.Random(2) == 0) {
                if (v.Alive && rnd.Random(2) == 0) v.PenaBlockChange->Fire = true;
                v.Pochi->Drops += 1;
                v.Pochi->Fire = true;
            } else {
                v.Chika->Fire = true;
                v.Chika->Strong = 1;
            }
            break;
        case 4: {
            TPena& pena = Slot(match, victim, SlotKura + rnd.Random(6));
            pena.Fire = true;
            pena.Strong = 1;
            const int clearer = OpponentOf(victim);
            if (ComputerOpponent* ai = ComputerOf(match, clearer))
                ai->AdjustPeriod(match, clearer, -1);
            if (ComputerOpponent* ai = ComputerOf(match, victim))
                ai->AdjustPeriod(match, victim, 1);
            break;
        }
        default:
            break;
    }
}

// Any of the first twelve slots, weak: never the rest penalty.
void RandomWeakAttack(Match& match, int victim) {
    TPena& pena = Slot(match, victim, match.Random.Random(12));
    pena.Fire = true;
    pena.Strong = 0;
}

// ---- Returns and passing --------------------------------------------------------------------

namespace {

enum class ArmResult { Armed, UsedUp, Failed };

// Arms one of owner's active lasting penalties at random. A return needs a living target: with
// the other side out of play it is spent without effect.
ArmResult ArmOne(Match& match, int owner, bool otherAlive) {
    if (!otherAlive) return ArmResult::UsedUp;
    int count = 0;
    for (int i = SlotChika; i <= SlotGokyukei; ++i) {
        const TPena& pena = Slot(match, owner, i);
        count += pena.Active && !pena.Armed;
    }
    if (count == 0) return ArmResult::Failed;
    int pick = match.Random.Random(count);
    for (int i = SlotChika; i <= SlotGokyukei; ++i) {
        TPena& pena = Slot(match, owner, i);
        if (!pena.Active || pena.Armed) continue;
        if (pick-- == 0) {
            pena.Armed = true;
            break;
        }
    }
    match.Events->PlaySound("Pena1");
    return ArmResult::Armed;
}

}  // namespace

// One return per call: first one of the seat's own penalties is armed to go over, else one of
// the opponent's is armed to come back. With nothing to arm, a coin decides between a weak
// attack and nothing, and the remaining returns are dropped.
void CarryOutReturn(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    if (p.PendingReturns <= 0) return;
    const int opponent = OpponentOf(seat);
    ArmResult result = ArmOne(match, seat, match.Seats[opponent].Alive);
    if (result == ArmResult::Failed) result = ArmOne(match, opponent, p.Alive);
    if (result != ArmResult::Failed) {
        --p.PendingReturns;
        return;
    }
    if (match.Random.Random(2) == 0) RandomWeakAttack(match, opponent);
    p.PendingReturns = 0;
}

void PassArmed(Match& match, int seat) {
    const TPlayer& opponent = match.Seats[OpponentOf(seat)];
    if (!opponent.Alive || opponent.State != Playing) return;
    for (int i = SlotChika; i <= SlotGokyukei; ++i) {
        TPena& pena = Slot(match, seat, i);
        if (!pena.Armed || !pena.Active) continue;
        pena.Armed = false;
        pena.Reflect(seat);
        return;
    }
}

// ---- Wearing off ----------------------------------------------------------------------------

// Every 10 descent points take one unit off each lasting penalty except the rest penalty, which
// keeps its own count (RestCount).
void SpendDescent(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    const int units = p.DescentPoints / 10;
    p.DescentPoints %= 10;
    if (units <= 0) return;
    bool finished = false;
    for (int i = SlotChika; i <= SlotHaya; ++i) {
        TPena& pena = Slot(match, seat, i);
        if (!pena.Active) continue;
        if (pena.Remaining <= units) {
            pena.Finish(seat);
            finished = true;
        } else {
            pena.Remaining = static_cast<uint8_t>(pena.Remaining - units);
        }
    }
    match.DrawInfo.seat[seat].penaltyPanel = 1;
    if (finished) match.Report->PenaltiesChanged(match, seat);
}

void RestCount(Match& match, int seat, int points) {
    TGokyukei& rest = *match.Seats[seat].Gokyukei;
    if (!rest.Active) return;
    rest.Points += points;
    const int units = rest.Points / 10;
    if (units <= 0) return;
    const bool finished = rest.Remaining <= units;
    if (finished)
        rest.Finish(seat);
    else
        rest.Remaining = static_cast<uint8_t>(rest.Remaining - units);
    rest.Points -= 10 * units;
    match.DrawInfo.seat[seat].penaltyPanel = 1;
    if (finished) match.Report->PenaltiesChanged(match, seat);
}

// ---- The dark penalty's light -----------------------------------------------------------------

// The light sweeps the columns one every 300 ms, bouncing at the walls.
void DarkStep(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    TKura& dark = *p.Kura;
    dark.LightTimer -= 50.0L / 3;
    if (dark.LightTimer > 0) return;
    dark.LightTimer = 300;
    dark.LightColumn = static_cast<int8_t>(dark.LightColumn + dark.LightDir);
    if (dark.LightColumn < 1 || dark.LightColumn > p.WellWidth) {
        dark.LightDir = static_cast<int8_t>(-dark.LightDir);
        dark.LightColumn = static_cast<int8_t>(dark.LightColumn + 2 * dark.LightDir);
    }
    DarkRow(match, seat);
    match.DrawInfo.seat[seat].darkColumnMoved = 1;
}

// The light marks the cell just above the highest thing in its column: the falling piece when it
// has a cell there, else the stack.
void DarkRow(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    TKura& dark = *p.Kura;
    const int column = std::clamp<int>(dark.LightColumn, 1, 10);
    const int dx = column - p.PieceX;
    if (dx >= 0 && dx <= 3 && p.PieceCells != nullptr) {
        int top = 99;
        for (const PieceCell& cell : p.PieceCells->rotations[p.PieceRot])
            if (cell.dx == dx) top = std::min<int>(top, cell.dy);
        if (top != 99) {
            dark.LightRow = static_cast<int8_t>(p.PieceY + top - 1);
            return;
        }
    }
    dark.LightRow = static_cast<int8_t>(p.ColumnTop[column] - 1);
}

}  // namespace match

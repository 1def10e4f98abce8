// The network match's receiving side: the mirror seat follows the peer's messages, and the
// effects the peer aims at this machine land on the local seat. Nothing that arrives is trusted:
// a wrong size, a piece or cell outside its table, a row or column outside the well is ignored.
#include <algorithm>

#include "match/clearing.h"
#include "match/flow.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "match/pieces.h"
#include "net/network_match.h"

namespace net {

using match::TPlayer;

namespace {

// Patterns of the "Blocks" image a well cell may show; 255 is an empty cell.
constexpr int CellPatterns = 40;

bool ValidCell(int code) {
    return (code >= 0 && code < CellPatterns) || code == match::CellEmpty;
}
bool ValidPiece(uint8_t kind, uint8_t rot) {
    return kind < match::PieceKinds && rot < 4;
}
bool ValidBlock(const PieceBlock& b) {
    const int column = DecodeColumn(b.x);
    return ValidPiece(b.kind, b.rot) && ValidPiece(b.nextKind, b.nextRot) && column >= -3 &&
           column <= 11 && b.y <= match::FloorRow;
}
bool AnyLastingActive(const TPlayer& p) {
    for (int slot = match::SlotChika; slot <= match::SlotGokyukei; ++slot)
        if (p.PenaltySlots[slot]->Active) return true;
    return false;
}
// An honest peer sends a handful of messages while the mirror shows one clear; a flood beyond
// this many is not kept.
constexpr size_t MaxHeld = 4096;

// Messages about the mirror's next piece and well wait while the mirror shows its clear.
bool WaitsForVanish(MessageCode code) {
    switch (code) {
        case MsgPosition:
        case MsgSeatReset:
        case MsgSpawn:
        case MsgWell:
        case MsgPenalties:
        case MsgLock:
        case MsgMarks:
        case MsgDeath:
            return true;
        default:
            return false;
    }
}

}  // namespace

void NetworkMatch::Receive(std::span<const uint8_t> bytes) {
    ++Received.messages;
    Received.bytes += bytes.size();
    Apply(bytes);
}

void NetworkMatch::Apply(std::span<const uint8_t> bytes) {
    platform::ByteReader r(bytes);
    int32_t code = -1;
    if (!r.I32(code) || MessageSize(code) == 0 || bytes.size() != MessageSize(code)) return;
    r.Skip(2);
    const auto messageCode = static_cast<MessageCode>(code);
    if (messageCode == MsgReady) {
        if (!started_) OnReady(r);
        return;
    }
    if (!started_) return;  // a match message outside a match: a game set in the menu, say
    // Once one message waits, every later one waits behind it: a peer far ahead must not have
    // its next clear shown before the well of the last.
    if (!held_.empty() ||
        (m_.Seats[MirrorSeat].State == match::Vanishing && WaitsForVanish(messageCode))) {
        if (held_.size() < MaxHeld) held_.emplace_back(bytes.begin(), bytes.end());
        return;
    }
    Dispatch(messageCode, r);
}

void NetworkMatch::ReleaseHeld() {
    std::vector<std::vector<uint8_t>> held;
    held.swap(held_);
    for (const auto& bytes : held) Apply(bytes);
}

void NetworkMatch::Dispatch(MessageCode code, platform::ByteReader& r) {
    switch (code) {
        case MsgPosition:
            return OnPlace(r, false);
        case MsgLock:
            return OnPlace(r, true);
        case MsgSeatReset:
            return OnSeatReset(r);
        case MsgSpawn: {
            PieceBlock b;
            ReadPieceBlock(r, b);
            if (ValidBlock(b)) ApplyPieceBlock(b);
            return;
        }
        case MsgWell:
            return OnWell(r);
        case MsgClear:
            return OnClear(r);
        case MsgPenalties:
            return OnPenalties(r);
        case MsgMarks:
            return OnMarks(r);
        case MsgPass:
            return OnPass(r);
        case MsgDeath:
            return OnDeath(r);
        case MsgRoundEnd:
            return OnRoundEnd(r);
        case MsgLives:
            return OnLives(r, false);
        case MsgLivesOverdrawn:
            return OnLivesOverdrawn();
        case MsgLivesSettled:
            return OnLives(r, true);
        case MsgGameSet:
            return OnGameSet();
        case MsgSwapAsk:
        case MsgSwapAnswer:
        case MsgSkullAsk:
        case MsgSkullAnswer:
            return OnItem(code, r);
        case MsgBlast:
            return OnBlast(r);
        default:
            return;
    }
}

void NetworkMatch::OnReady(platform::ByteReader& r) {
    PieceBlock b;
    ReadPieceBlock(r, b);
    if (!ValidBlock(b)) return;
    mirrorReady_ = true;
    ApplyPieceBlock(b);
    if (!localReady_) return;
    started_ = true;
    localReady_ = mirrorReady_ = false;
    host_.bothReady();
}

void NetworkMatch::ApplyPieceBlock(const PieceBlock& b) {
    TPlayer& p = m_.Seats[MirrorSeat];
    m_.DrawInfo.QueuePieceErase(MirrorSeat, p);
    p.PieceX = DecodeColumn(b.x);
    p.PieceY = b.y;
    p.PieceKind = b.kind;
    p.PieceRot = b.rot;
    p.NextKind = b.nextKind;
    p.NextRot = b.nextRot;
    p.FallTimer = p.FallInterval;
    match::LoadKind(m_, MirrorSeat, p.PieceKind);
    match::FillNextView(m_, MirrorSeat);
    p.State = match::Playing;
    p.DropActive = false;
    m_.DrawInfo.QueuePiece(MirrorSeat, p);
}

void NetworkMatch::OnPlace(platform::ByteReader& r, bool lock) {
    uint8_t x = 0, y = 0, rot = 0, kind = 0;
    for (uint8_t* v : {&x, &y, &rot, &kind}) r.U8(*v);
    const int column = DecodeColumn(x);
    if (!ValidPiece(kind, rot) || column < -3 || column > 11 || y > match::FloorRow) return;
    TPlayer& p = m_.Seats[MirrorSeat];
    m_.DrawInfo.QueuePieceErase(MirrorSeat, p);
    p.PieceX = column;
    p.PieceY = y;
    p.PieceRot = rot;
    p.PieceKind = kind;
    const int lightOffset = p.Kura->LightColumn - p.PieceX;
    if (p.Kura->Active && lightOffset >= 0 && lightOffset <= 3) match::DarkRow(m_, MirrorSeat);
    match::LoadKind(m_, MirrorSeat, kind);
    if (lock) match::LockPiece(m_, MirrorSeat);
    m_.DrawInfo.QueuePiece(MirrorSeat, p);
}

// The lives come first: the reset shows the lives it finds.
void NetworkMatch::OnSeatReset(platform::ByteReader& r) {
    uint8_t kind = 0, rot = 0, nextKind = 0, nextRot = 0, drop = 0, markRow = 0;
    int8_t lives = 0;
    for (uint8_t* v : {&kind, &rot, &nextKind, &nextRot, &drop, &markRow}) r.U8(*v);
    r.I8(lives);
    if (!ValidPiece(kind, rot) || !ValidPiece(nextKind, nextRot)) return;
    TPlayer& p = m_.Seats[MirrorSeat];
    p.Lives = lives;
    m_.DrawInfo.seat[MirrorSeat].lives = 1;
    match::ResetRemoteSeat(m_, MirrorSeat);
    if (drop)
        p.Ochi->Activate(MirrorSeat, 0);
    else
        p.Ochi->Finish(MirrorSeat);
    p.RowMarks.fill(0);
    if (markRow < p.RowMarks.size()) p.RowMarks[markRow] = 1;
    ApplyPieceBlock({static_cast<uint8_t>(p.SpawnX), static_cast<uint8_t>(p.SpawnY), kind, rot,
                     nextKind, nextRot});
}

void NetworkMatch::OnWell(platform::ByteReader& r) {
    PieceBlock b;
    ReadPieceBlock(r, b);
    match::Grid well{};
    for (auto& column : well)
        for (uint8_t& code : column) r.U8(code);
    PenaltyState state{};
    for (uint8_t& v : state) r.U8(v);
    if (!ValidBlock(b)) return;
    for (int c = 1; c <= 10; ++c)
        for (int row = 1; row <= 23; ++row)
            if (!ValidCell(well[c][row])) return;
    ApplyPenaltyState(state);
    ApplyPieceBlock(b);
    // The frame stays this machine's own: only the playable cells come over.
    TPlayer& p = m_.Seats[MirrorSeat];
    for (int c = 1; c <= 10; ++c)
        for (int row = 1; row <= 23; ++row) {
            p.Well[c][row] = well[c][row];
            p.Solid[c][row] = well[c][row] < 128 ? 1 : 0;
        }
    match::RefreshRowData(m_, MirrorSeat);
    m_.DrawInfo.seat[MirrorSeat].wellAll = 1;
}

void NetworkMatch::LoseLives(int seat, int n) {
    if (n <= 0) return;
    TPlayer& p = m_.Seats[seat];
    match::StartLivesBlink(m_, seat);
    p.Lives -= n;
    m_.LastScores[seat].Unhurt = 0;
    m_.DrawInfo.seat[seat].lives = 1;
    if (p.State == match::Dying && p.Lives == 0) m_.GameSetRequest[seat] = 1;
    m_.Events->PlaySound("kill");
}

bool NetworkMatch::ReturnsWelcome() const {
    return AnyLastingActive(m_.Seats[LocalSeat]);
}

// The peer cleared rows: its kills land here, its clear attacks this seat, and the mirror shows
// the pause of the clear until the peer's next well comes.
void NetworkMatch::OnClear(platform::ByteReader& r) {
    uint8_t rows = 0, kills = 0, selfKills = 0, extraLife = 0, fourRows = 0;
    ActionBlock action;
    for (uint8_t* v : {&rows, &kills, &selfKills}) r.U8(*v);
    ReadAction(r, action);
    r.Skip(24);  // the peer's row marks: code 9 brings them
    r.U8(extraLife);
    r.U8(fourRows);
    if (rows < 1 || rows > 4 || kills > 4 || selfKills > 4) return;
    TPlayer& mirror = m_.Seats[MirrorSeat];
    LoseLives(LocalSeat, kills);
    LoseLives(MirrorSeat, selfKills);
    if (extraLife) {
        mirror.Lives += 1;
        m_.DrawInfo.seat[MirrorSeat].lives = 1;
        m_.Events->PlaySound("oneup");
    }
    ApplyAction(action);
    if (action.returns) {
        if (ReturnsWelcome())
            m_.Seats[LocalSeat].PendingReturns = action.returns;
        else
            match::RandomWeakAttack(m_, LocalSeat);
    }
    match::ApplyClearEffect(m_, LocalSeat, rows);
    if (fourRows) m_.Seats[LocalSeat].Ochi->Activate(LocalSeat, 0);
    m_.DrawInfo.seat[MirrorSeat].rowMarks = 1;
    mirror.LinesLeft -= rows;
    mirror.State = match::Vanishing;
    mirror.VanishTimer = match::VanishPause(rows);
    m_.DrawInfo.seat[MirrorSeat].lineCounters = 1;
}

void NetworkMatch::ApplyPenaltyState(const PenaltyState& s) {
    TPlayer& p = m_.Seats[MirrorSeat];
    static constexpr int Slots[8] = {match::SlotOchi,  match::SlotChika,   match::SlotSema,
                                     match::SlotDai,   match::SlotKura,    match::SlotHaya,
                                     match::SlotMushi, match::SlotGokyukei};
    for (int i = 0; i < 8; ++i) {
        match::TPena& pena = *p.PenaltySlots[Slots[i]];
        if (s[i] != 0 && !pena.Active) {
            const bool narrow = Slots[i] == match::SlotSema;
            if (narrow && (s[8] < 6 || s[8] > 10)) continue;
            pena.Start(MirrorSeat, narrow ? s[8] : 0, s[i]);
        } else if (s[i] == 0 && pena.Active) {
            pena.Finish(MirrorSeat);
        }
    }
    m_.DrawInfo.seat[LocalSeat].penaltyPanel = m_.DrawInfo.seat[MirrorSeat].penaltyPanel = 1;
}

void NetworkMatch::OnPenalties(platform::ByteReader& r) {
    PenaltyState s{};
    for (uint8_t& v : s) r.U8(v);
    ApplyPenaltyState(s);
}

void NetworkMatch::OnMarks(platform::ByteReader& r) {
    TPlayer& p = m_.Seats[MirrorSeat];
    for (uint8_t& mark : p.RowMarks) {
        r.U8(mark);
        mark = mark ? 1 : 0;
    }
    m_.DrawInfo.seat[MirrorSeat].rowMarks = 1;
}

void NetworkMatch::OnPass(platform::ByteReader& r) {
    ActionBlock action;
    ReadAction(r, action);
    ApplyAction(action);
    if (action.returns && ReturnsWelcome()) m_.Seats[LocalSeat].PendingReturns = action.returns;
}

void NetworkMatch::OnDeath(platform::ByteReader& r) {
    PieceBlock b;
    ReadPieceBlock(r, b);
    if (!ValidBlock(b)) return;
    ApplyPieceBlock(b);
    match::LockPiece(m_, MirrorSeat);
    m_.Seats[MirrorSeat].State = match::Playing;
    ApplyPieceBlock(b);
    match::Die(m_, MirrorSeat);
}

// The mirror's round ends when both its clear has shown and the peer's word has come, in either
// order; the peer's surplus lines lengthen the local round.
void NetworkMatch::CarryOutMirrorRoundEnd() {
    RoundEndSeen = false;
    TPlayer& mirror = m_.Seats[MirrorSeat];
    m_.LastScores[MirrorSeat].Clears += 1;
    m_.Events->StopSound("Pinch");
    m_.Events->PlaySound("clear");
    mirror.WipeTimer = 4000.0L / 23;
    mirror.WipeRowsLeft = 22;
    mirror.State = match::Wiping;
    if (HeldOvershoot > 0) m_.Seats[LocalSeat].LinesLeft += 10 * HeldOvershoot;
    m_.DrawInfo.seat[LocalSeat].lineCounters = 1;
    HeldOvershoot = -1;
}

void NetworkMatch::OnRoundEnd(platform::ByteReader& r) {
    uint8_t overshoot = 0;
    r.U8(overshoot);
    if (overshoot > 0) HeldOvershoot = overshoot;
    if (RoundEndSeen || m_.Seats[MirrorSeat].State == match::Playing)
        CarryOutMirrorRoundEnd();
    else
        RoundEndSeen = true;
}

// The peer's lives, or the answer to this seat's lives below zero: the peer never sets the local
// lives unasked.
void NetworkMatch::OnLives(platform::ByteReader& r, bool settled) {
    if (settled) {
        if (settlesAsked_ == 0) return;
        --settlesAsked_;
    }
    int8_t lives = 0;
    r.I8(lives);
    TPlayer& p = m_.Seats[settled ? LocalSeat : MirrorSeat];
    p.Lives = lives;
    if (settled) p.LivesShown = lives;
    m_.DrawInfo.seat[settled ? LocalSeat : MirrorSeat].lives = 1;
}

// The peer's lives fell below zero: they are settled to one more than this seat has.
void NetworkMatch::OnLivesOverdrawn() {
    const int lives = std::clamp(m_.Seats[LocalSeat].Lives + 1, -128, 127);
    SendSigned(MsgLivesSettled, lives);
    TPlayer& mirror = m_.Seats[MirrorSeat];
    mirror.Lives = lives;
    mirror.LivesShown = static_cast<int8_t>(lives);
    m_.DrawInfo.seat[MirrorSeat].lives = 1;
}

void NetworkMatch::OnGameSet() {
    if (m_.WinnerSeat >= 0) return;
    Stop();
    match::GameSet(m_, MirrorSeat);
}

void NetworkMatch::OnItem(MessageCode code, platform::ByteReader& r) {
    PieceBlock b;
    ReadPieceBlock(r, b);
    int32_t items = 0;
    r.I32(items);
    const bool asked = code == MsgSwapAsk || code == MsgSkullAsk;
    // An answer's count is the answerer's own, which may well be none.
    if (!ValidBlock(b) || (asked && (items < 1 || items > 255))) return;
    TPlayer& local = m_.Seats[LocalSeat];
    TPlayer& mirror = m_.Seats[MirrorSeat];
    if (asked && (local.State == match::Dying || local.State == match::Wiping)) return;
    if (code == MsgSwapAsk) SendItem(MsgSwapAnswer, local);  // before the swap
    ApplyPieceBlock(b);
    if (code == MsgSwapAsk || code == MsgSwapAnswer) {
        std::swap(local.NextKind, mirror.NextKind);
        std::swap(local.NextRot, mirror.NextRot);
        match::FillNextView(m_, LocalSeat);
        match::FillNextView(m_, MirrorSeat);
    }
    if (code == MsgSkullAsk) {
        local.NextKind = 9 + m_.Random.Random(2);
        match::FillNextView(m_, LocalSeat);
        if (match::ComputerOpponent* ai = match::ComputerOf(m_, LocalSeat))
            ai->ResetPlan(m_, LocalSeat);
        SendItem(MsgSkullAnswer, local);
    }
    if (asked)
        mirror.Items = items - 1;
    else
        local.Items -= 1;
    m_.DrawInfo.seat[LocalSeat].lineCounters = m_.DrawInfo.seat[MirrorSeat].lineCounters = 1;
}

void NetworkMatch::OnBlast(platform::ByteReader& r) {
    int32_t column = 0, row = 0;
    uint8_t code = 0;
    r.Skip(2);
    r.I32(column);
    r.I32(row);
    r.U8(code);
    if (column < 1 || column > 10 || row < 1 || row > 23 || code >= CellPatterns) return;
    match::DestroyCell(m_, MirrorSeat, column, row);
    match::ThrowBlock(m_, LocalSeat, code);
    wellUnheard_ = true;
}

// An attack the peer aimed at the local seat: lost on a dying seat, held while the seat cannot
// take it, else started or lengthened here.
void NetworkMatch::ApplyAction(const ActionBlock& action) {
    if (action.slot < match::SlotChika || action.slot > match::SlotGokyukei) return;
    TPlayer& p = m_.Seats[LocalSeat];
    if (p.State == match::Dying) return;
    if (!p.Alive || p.State != match::Playing) {
        HeldAction = action;
        return;
    }
    HeldAction = {};
    match::TPena& pena = *p.PenaltySlots[action.slot];
    int value = action.parameter;
    if (action.slot == match::SlotHaya) value = SpeedIntervalOf(action.parameter);
    const bool sensible = action.slot == match::SlotSema   ? value >= 6 && value <= 10
                          : action.slot == match::SlotHaya ? value != 0
                                                           : true;
    if (!sensible) return;
    if (pena.Active)
        pena.SetRemaining(pena.Remaining + action.remaining);
    else
        pena.Start(LocalSeat, value, action.remaining + pena.Range);
    m_.DrawInfo.seat[LocalSeat].penaltyPanel = 1;
    PenaltiesChanged(m_, LocalSeat);
}

// The mirror is not simulated: only its animations run, with the rules' own steps.
bool NetworkMatch::UpdateRemoteSeat(match::Match& m, int seat) {
    if (seat != MirrorSeat) return false;
    // After the local seat's tick: a well the peer has not seen goes out as after a clear, once
    // the seat plays on and no blast is left burning in it.
    const TPlayer& local = m.Seats[LocalSeat];
    if (wellUnheard_ && local.State == match::Playing && !local.Blasting) {
        wellUnheard_ = false;
        WellSettled(m, LocalSeat);
    }
    TPlayer& p = m.Seats[seat];
    if (p.Kura->Active) match::DarkStep(m, seat);
    if (p.LivesBlink) match::LivesBlinkStep(m, seat);
    switch (p.State) {
        case match::Vanishing:
            if (match::VanishStep(m, seat)) break;
            p.State = match::Playing;
            if (p.LinesLeft <= 0) {
                if (RoundEndSeen)
                    CarryOutMirrorRoundEnd();
                else
                    RoundEndSeen = true;
            }
            ReleaseHeld();
            break;
        case match::Dying:
            if (match::DyingStep(m, seat)) break;
            p.Lives -= 1;
            p.LivesShown = static_cast<int8_t>(p.Lives);
            m.DrawInfo.seat[seat].lives = 1;
            p.State = match::Playing;
            break;
        case match::Wiping:
            if (p.WipeRowsLeft >= 1) match::WipeStep(m, seat);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace net

// The network match's own side: the local seat's events and effects become messages.
#include "net/network_match.h"

#include <algorithm>

#include "match/flow.h"
#include "match/motion.h"
#include "match/penalties.h"

namespace net {

using match::TPlayer;

namespace {

// The class parameter of a lasting penalty as the action block carries it.
uint8_t ParameterOf(const TPlayer& p, int slot) {
    switch (slot) {
        case match::SlotChika:
            return static_cast<uint8_t>(p.SpawnY);
        case match::SlotSema:
            return static_cast<uint8_t>(p.WellWidth);
        case match::SlotMushi:
            return p.Mushi->Level;
        case match::SlotHaya:
            return static_cast<uint8_t>(p.FallInterval & 0xFF);
        default:
            return 0;
    }
}

// The highest marked row, or 24 (marks nothing) when none is marked.
uint8_t HighestMark(const TPlayer& p) {
    for (int r = 23; r >= 0; --r)
        if (p.RowMarks[r]) return static_cast<uint8_t>(r);
    return 24;
}

}  // namespace

NetworkMatch::NetworkMatch(match::Match& match, Host host) : m_(match), host_(std::move(host)) {}

void NetworkMatch::LocalReady() {
    localReady_ = true;
    HeldAction = {};
    RoundEndSeen = false;
    HeldOvershoot = -1;
    clear_ = {};
    wellUnheard_ = false;
    settlesAsked_ = 0;
    held_.clear();
    PieceBlock b = PieceBlockOf(m_.Seats[LocalSeat]);
    b.x = 3;
    b.y = 4;
    MessageWriter message = Begin(MsgReady);
    WritePieceBlock(message.Body(), b);
    Send(message);
    if (!mirrorReady_) return;
    started_ = true;
    localReady_ = mirrorReady_ = false;
    host_.bothReady();
}

MessageWriter NetworkMatch::Begin(MessageCode code) {
    return MessageWriter(code, ++counter_);
}

void NetworkMatch::Send(MessageWriter& message) {
    const std::vector<uint8_t> bytes = message.Finish();
    ++Sent.messages;
    Sent.bytes += bytes.size();
    host_.send(bytes);
}

void NetworkMatch::SendPieceBlock(MessageCode code, const TPlayer& p) {
    MessageWriter message = Begin(code);
    WritePieceBlock(message.Body(), PieceBlockOf(p));
    Send(message);
}

void NetworkMatch::SendPiecePlace(MessageCode code, const TPlayer& p) {
    const PieceBlock b = PieceBlockOf(p);
    MessageWriter message = Begin(code);
    for (uint8_t v : {b.x, b.y, b.rot, b.kind}) message.Body().U8(v);
    Send(message);
}

// An item message: the piece block and the sender's item charges.
void NetworkMatch::SendItem(MessageCode code, const TPlayer& p) {
    MessageWriter message = Begin(code);
    WritePieceBlock(message.Body(), PieceBlockOf(p));
    message.Body().I32(p.Items);
    Send(message);
}

void NetworkMatch::SendSigned(MessageCode code, int value) {
    MessageWriter message = Begin(code);
    message.Body().I8(static_cast<int8_t>(std::clamp(value, -128, 127)));
    Send(message);
}

// ---- The report: the local seat's events ------------------------------------------------------

void NetworkMatch::PieceMoved(const match::Match& m, int seat) {
    if (Sends(seat)) SendPiecePlace(MsgPosition, m.Seats[seat]);
}

void NetworkMatch::PieceLocked(const match::Match& m, int seat) {
    if (Sends(seat)) SendPiecePlace(MsgLock, m.Seats[seat]);
}

void NetworkMatch::PieceSpawned(const match::Match& m, int seat) {
    if (Sends(seat)) SendPieceBlock(MsgSpawn, m.Seats[seat]);
}

void NetworkMatch::SeatReset(const match::Match& m, int seat) {
    if (!Sends(seat)) return;
    const TPlayer& p = m.Seats[seat];
    const PieceBlock b = PieceBlockOf(p);
    MessageWriter message = Begin(MsgSeatReset);
    platform::ByteWriter& w = message.Body();
    for (uint8_t v : {b.kind, b.rot, b.nextKind, b.nextRot}) w.U8(v);
    w.U8(p.Ochi->Active ? 1 : 0);
    w.U8(HighestMark(p));
    w.I8(static_cast<int8_t>(std::clamp(p.Lives, -128, 127)));
    Send(message);
}

void NetworkMatch::WellSettled(const match::Match& m, int seat) {
    if (!Sends(seat)) return;
    const TPlayer& p = m.Seats[seat];
    MessageWriter message = Begin(MsgWell);
    platform::ByteWriter& w = message.Body();
    WritePieceBlock(w, PieceBlockOf(p));
    for (const auto& column : p.Well)
        for (uint8_t code : column) w.U8(code);
    for (uint8_t v : PenaltyStateOf(p)) w.U8(v);
    Send(message);
}

void NetworkMatch::PenaltiesChanged(const match::Match& m, int seat) {
    if (!Sends(seat)) return;
    MessageWriter message = Begin(MsgPenalties);
    for (uint8_t v : PenaltyStateOf(m.Seats[seat])) message.Body().U8(v);
    Send(message);
}

void NetworkMatch::MarksChanged(const match::Match& m, int seat) {
    if (!Sends(seat)) return;
    MessageWriter message = Begin(MsgMarks);
    for (uint8_t v : m.Seats[seat].RowMarks) message.Body().U8(v);
    Send(message);
}

void NetworkMatch::Died(const match::Match& m, int seat) {
    if (Sends(seat)) SendPieceBlock(MsgDeath, m.Seats[seat]);
}

// A penalty still held for the seat belongs to the round that ended.
void NetworkMatch::RoundCompleted(const match::Match& /*m*/, int seat, int overshoot) {
    if (!Sends(seat)) return;
    HeldAction = {};
    MessageWriter message = Begin(MsgRoundEnd);
    message.Body().U8(static_cast<uint8_t>(std::clamp(overshoot, 0, 255)));
    Send(message);
}

void NetworkMatch::LivesBlinkEnded(const match::Match& m, int seat) {
    if (Sends(seat)) SendSigned(MsgLives, m.Seats[seat].Lives);
}

void NetworkMatch::BlastEnded(const match::Match& /*m*/, int seat) {
    if (Sends(seat)) wellUnheard_ = true;
}

void NetworkMatch::LivesOverdrawn(const match::Match& /*m*/, int seat) {
    if (!Sends(seat)) return;
    MessageWriter message = Begin(MsgLivesOverdrawn);
    Send(message);
    ++settlesAsked_;
}

// The seat that lost says so; the match is over on this side from here.
void NetworkMatch::LostMatch(const match::Match& /*m*/, int seat) {
    if (!Sends(seat)) return;
    MessageWriter message = Begin(MsgGameSet);
    Send(message);
    Stop();
}

// ---- The opponent: effects aimed at the mirror go to the peer ----------------------------------

void NetworkMatch::TakeHeldAction(match::Match& /*m*/, int seat) {
    if (seat != LocalSeat || HeldAction.slot == 0) return;
    const ActionBlock held = HeldAction;  // applying clears HeldAction
    ApplyAction(held);
}

void NetworkMatch::BeginClear(match::Match& /*m*/, int seat, int rows, bool lifeGained) {
    if (!Sends(seat)) return;
    clear_ = {};
    clear_.open = true;
    clear_.rows = static_cast<uint8_t>(rows);
    clear_.extraLife = lifeGained ? 1 : 0;
}

// The peer starts its own drop penalty.
void NetworkMatch::HandOverDropPenalty(match::Match& m, int seat) {
    m.Seats[seat].Ochi->Finish(seat);
    clear_.fourRows = 1;
}

void NetworkMatch::Kill(match::Match& /*m*/, int /*seat*/, const match::SkullRowCount& skulls) {
    clear_.kills = static_cast<uint8_t>(skulls.kills);
    clear_.selfKills = static_cast<uint8_t>(skulls.selfKills);
}

// The first armed lasting penalty, finished here for the peer to start.
ActionBlock NetworkMatch::TakeArmed(match::Match& m) {
    TPlayer& p = m.Seats[LocalSeat];
    for (int slot = match::SlotChika; slot <= match::SlotGokyukei; ++slot) {
        match::TPena& pena = *p.PenaltySlots[slot];
        if (!pena.Armed || !pena.Active) continue;
        const ActionBlock block{static_cast<uint8_t>(slot), pena.Remaining, ParameterOf(p, slot),
                                static_cast<uint8_t>(std::clamp(p.PendingReturns, 0, 255))};
        pena.Armed = false;
        pena.Finish(LocalSeat);
        m.DrawInfo.seat[LocalSeat].penaltyPanel = m.DrawInfo.seat[MirrorSeat].penaltyPanel = 1;
        return block;
    }
    p.PendingReturns = 0;
    return {};
}

// Inside a clear the penalty rides in the clear's message; elsewhere it goes alone.
void NetworkMatch::PassArmed(match::Match& m, int seat) {
    if (!Sends(seat)) return;
    const ActionBlock block = TakeArmed(m);
    if (clear_.open) {
        clear_.action = block;
        return;
    }
    if (block.slot == 0) return;
    MessageWriter message = Begin(MsgPass);
    WriteAction(message.Body(), block);
    Send(message);
    PenaltiesChanged(m, seat);
}

// The peer applies the clear's effect to itself; a clear that ends the round sends no returns.
void NetworkMatch::AttackWithClear(match::Match& m, int seat, int /*rows*/) {
    if (!Sends(seat)) return;
    if (match::PunishRoundWithoutItems(m, seat)) clear_.action.returns = 0;
    MessageWriter message = Begin(MsgClear);
    platform::ByteWriter& w = message.Body();
    w.U8(clear_.rows);
    w.U8(clear_.kills);
    w.U8(clear_.selfKills);
    WriteAction(w, clear_.action);
    for (uint8_t v : m.Seats[seat].RowMarks) w.U8(v);
    w.U8(clear_.extraLife);
    w.U8(clear_.fourRows);
    Send(message);
    clear_ = {};
}

void NetworkMatch::Blast(match::Match& /*m*/, int seat, int column, int row, int code) {
    if (!Sends(seat)) return;
    MessageWriter message = Begin(MsgBlast);
    platform::ByteWriter& w = message.Body();
    w.Zeros(2);
    w.I32(column);
    w.I32(row);
    w.U8(static_cast<uint8_t>(code));
    Send(message);
}

// The peer answers and the charge is spent then.
bool NetworkMatch::UseItem(match::Match& m, int seat, int action) {
    if (!Sends(seat)) return false;
    SendItem(action == match::ActionSkullItem ? MsgSkullAsk : MsgSwapAsk, m.Seats[seat]);
    return false;
}

}  // namespace net

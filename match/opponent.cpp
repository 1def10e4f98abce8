// The local match's opponent: both seats are on this machine, so every effect aimed at the other
// seat is applied to it at once.
#include <utility>

#include "match/clearing.h"
#include "match/match.h"
#include "match/motion.h"
#include "match/penalties.h"

namespace match {

void LocalOpponent::HandOverDropPenalty(Match& match, int seat) {
    TPlayer& p = match.Seats[seat];
    if (p.Ochi->Active) p.Ochi->Reflect(seat);
}

void LocalOpponent::Kill(Match& match, int seat, const SkullRowCount& skulls) {
    KillOpponent(match, seat, skulls.kills);
}

void LocalOpponent::PassArmed(Match& match, int seat) {
    match::PassArmed(match, seat);
}

void LocalOpponent::AttackWithClear(Match& match, int seat, int rows) {
    if (!match.Seats[OpponentOf(seat)].Alive) return;
    AttackOpponent(match, seat, rows);
    PunishRoundWithoutItems(match, seat);
}

// Bombs are never thrown: ThrowBlock passes them over without a draw.
void LocalOpponent::Blast(Match& match, int seat, int /*column*/, int /*row*/, int code) {
    ThrowBlock(match, OpponentOf(seat), code);
}

// An item aimed at the opponent waits while the opponent is dying or wiping: the key stays
// pending and is tried again next tick.
bool LocalOpponent::UseItem(Match& match, int seat, int action) {
    TPlayer& p = match.Seats[seat];
    const int other = OpponentOf(seat);
    TPlayer& o = match.Seats[other];
    if (o.State == Dying || o.State == Wiping) return true;
    p.Items -= 1;
    match.DrawInfo.seat[seat].lineCounters = 1;
    if (action == ActionSkullItem) {
        o.NextKind = 9 + match.Random.Random(2);
        FillNextView(match, other);
        if (o.Computer) match.Computer->ResetPlan(match, other);
    } else {
        std::swap(p.NextKind, o.NextKind);
        std::swap(p.NextRot, o.NextRot);
        FillNextView(match, seat);
        FillNextView(match, other);
    }
    return false;
}

}  // namespace match

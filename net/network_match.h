#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "match/clearing.h"
#include "match/match.h"
#include "net/match_messages.h"

namespace net {

// A match between two machines. Each machine runs the rules for its own seat (seat 0) only and
// mirrors the other seat (seat 1) from the peer's messages. As the rules' report it sends every
// event of seat 0; as the rules' opponent it sends the effects aimed at seat 1, which the peer
// applies to its own seat; and it applies what arrives.
class NetworkMatch : public match::SeatReport, public match::Opponent {
public:
    static constexpr int LocalSeat = 0, MirrorSeat = 1;

    // What the match needs of the machine around it.
    struct Host {
        std::function<void(std::span<const uint8_t>)> send;
        std::function<void()> bothReady;  // the match scene and its opening
    };
    NetworkMatch(match::Match& match, Host host);

    // The local player chose to start: the match start has run, the first piece goes out.
    void LocalReady();
    bool Started() const { return started_; }
    // The match is over or abandoned: nothing more is sent or applied until the next start.
    void Stop() { started_ = localReady_ = mirrorReady_ = false; }

    // One arriving message: checked against its code's size, then applied; anything else is
    // ignored.
    void Receive(std::span<const uint8_t> bytes);
    bool LocalIsReady() const { return localReady_; }

    // SeatReport: the local seat's events go out.
    void PieceMoved(const match::Match& m, int seat) override;
    void PieceLocked(const match::Match& m, int seat) override;
    void PieceSpawned(const match::Match& m, int seat) override;
    void SeatReset(const match::Match& m, int seat) override;
    void WellSettled(const match::Match& m, int seat) override;
    void PenaltiesChanged(const match::Match& m, int seat) override;
    void MarksChanged(const match::Match& m, int seat) override;
    void Died(const match::Match& m, int seat) override;
    void RoundCompleted(const match::Match& m, int seat, int overshoot) override;
    void LivesBlinkEnded(const match::Match& m, int seat) override;
    void BlastEnded(const match::Match& m, int seat) override;
    void LivesOverdrawn(const match::Match& m, int seat) override;
    void LostMatch(const match::Match& m, int seat) override;

    // Opponent: what the local seat aims at the mirror goes to the peer.
    bool UpdateRemoteSeat(match::Match& m, int seat) override;
    void TakeHeldAction(match::Match& m, int seat) override;
    void BeginClear(match::Match& m, int seat, int rows, bool lifeGained) override;
    void HandOverDropPenalty(match::Match& m, int seat) override;
    void Kill(match::Match& m, int seat, const match::SkullRowCount& skulls) override;
    void PassArmed(match::Match& m, int seat) override;
    void AttackWithClear(match::Match& m, int seat, int rows) override;
    void Blast(match::Match& m, int seat, int column, int row, int code) override;
    bool UseItem(match::Match& m, int seat, int action) override;

    // Applies an arriving penalty to the local seat, or holds it while the seat cannot take it.
    void ApplyAction(const ActionBlock& action);

    // Kept between messages: public for the tests' checkpoints.
    ActionBlock HeldAction;
    bool RoundEndSeen = false;
    int HeldOvershoot = -1;

    // What crossed the wire in this match, each way: what soak runs and measurements report.
    struct Traffic {
        uint64_t messages = 0, bytes = 0;
    };
    Traffic Sent, Received;

private:
    struct Clear {
        bool open = false;
        uint8_t rows = 0, kills = 0, selfKills = 0, extraLife = 0, fourRows = 0;
        ActionBlock action;
    };

    bool Sends(int seat) const { return started_ && seat == LocalSeat; }
    MessageWriter Begin(MessageCode code);
    void Send(MessageWriter& message);
    void SendPieceBlock(MessageCode code, const match::TPlayer& p);
    void SendPiecePlace(MessageCode code, const match::TPlayer& p);
    void SendSigned(MessageCode code, int value);
    void SendItem(MessageCode code, const match::TPlayer& p);
    ActionBlock TakeArmed(match::Match& m);
    void CarryOutMirrorRoundEnd();

    // Receiving, one handler per code; each reads a body already known to be whole.
    void Dispatch(MessageCode code, platform::ByteReader& r);
    void OnReady(platform::ByteReader& r);
    void OnPlace(platform::ByteReader& r, bool lock);
    void OnSeatReset(platform::ByteReader& r);
    void OnWell(platform::ByteReader& r);
    void OnClear(platform::ByteReader& r);
    void OnPenalties(platform::ByteReader& r);
    void OnMarks(platform::ByteReader& r);
    void OnPass(platform::ByteReader& r);
    void OnDeath(platform::ByteReader& r);
    void OnRoundEnd(platform::ByteReader& r);
    void OnLives(platform::ByteReader& r, bool settled);
    void OnLivesOverdrawn();
    void OnGameSet();
    void OnItem(MessageCode code, platform::ByteReader& r);
    void OnBlast(platform::ByteReader& r);

    void ApplyPieceBlock(const PieceBlock& b);
    void ApplyPenaltyState(const PenaltyState& s);
    void LoseLives(int seat, int n);
    bool ReturnsWelcome() const;

    match::Match& m_;
    Host host_;
    uint8_t counter_ = 0;
    bool started_ = false, localReady_ = false, mirrorReady_ = false;
    Clear clear_;
    // The local well changed outside a clear (a blast ended, blocks were thrown in) and the peer
    // has not seen it yet.
    bool wellUnheard_ = false;
    // Lives-below-zero words sent and not yet answered: only an answer sets the local lives.
    int settlesAsked_ = 0;
    // What arrived while the mirror still showed its clear, from its next piece and well on:
    // applied in order when that ends.
    std::vector<std::vector<uint8_t>> held_;
    void ReleaseHeld();
    // Receive without the count: also what was held comes through here.
    void Apply(std::span<const uint8_t> bytes);
};

}  // namespace net

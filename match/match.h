#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "match/draw_info.h"
#include "match/last_score.h"
#include "match/player.h"
#include "platform/random.h"

namespace match {

// What the rules tell the rest of the game. The shell implements it for the real game, tests with
// a recorder; every call has a do-nothing default so a seam that is not wired stays silent.
class MatchEvents {
public:
    virtual ~MatchEvents() = default;
    virtual void PlaySound(std::string_view /*name*/) {}
    virtual void StopSound(std::string_view /*name*/) {}
    virtual void StopAllSounds() {}
    virtual void ShowPausePicture() {}    // Space reached seat 0
    virtual void MarkReplayForCheck() {}  // the digit key 1 reached seat 0
    virtual void GameSet() {}             // records, unlocks, result screen
    virtual void Freeze() {}              // the bugs option's hang
    virtual void ReplayTick() {}          // once per tick while replay recording is on
    // Recording starts with a match and ends at its game set; while a replay is being played back
    // the recorder ignores both.
    virtual void StartReplayRecording() {}
    virtual void FinishReplayRecording() {}
    // Pixel width of a name in the HUD font; the second arrangement right-aligns seat 1's name.
    virtual int NameTextWidth(std::string_view /*name*/) { return 0; }
};

struct Match;
struct SkullRowCount;

// What the other machine must see of a seat: one call per event, after the event has happened.
// Reporting never changes the match. A local match keeps the silent defaults; in a network match
// each call becomes a message about the local seat (the mirror's own rules report too, and those
// reports are not sent).
class SeatReport {
public:
    virtual ~SeatReport() = default;
    virtual void PieceMoved(const Match& /*match*/, int /*seat*/) {
    }  // a move or turn that took place
    virtual void PieceLocked(const Match& /*match*/, int /*seat*/) {}
    virtual void PieceSpawned(const Match& /*match*/, int /*seat*/) {}
    virtual void SeatReset(const Match& /*match*/, int /*seat*/) {}  // a new life or a new round
    // The pause after a clear is over and the next piece is in: the well as it now stands.
    virtual void WellSettled(const Match& /*match*/, int /*seat*/) {}
    // A penalty fired, a lasting one wore off, or an arriving one was applied.
    virtual void PenaltiesChanged(const Match& /*match*/, int /*seat*/) {}
    virtual void MarksChanged(const Match& /*match*/, int /*seat*/) {}
    virtual void Died(const Match& /*match*/, int /*seat*/) {}
    virtual void RoundCompleted(const Match& /*match*/, int /*seat*/, int /*overshoot*/) {}
    virtual void LivesBlinkEnded(const Match& /*match*/, int /*seat*/) {}
    // A blast is over: the cells it destroyed are empty now.
    virtual void BlastEnded(const Match& /*match*/, int /*seat*/) {}
    // Lives fell below zero and are about to be settled against the opponent's.
    virtual void LivesOverdrawn(const Match& /*match*/, int /*seat*/) {}
    virtual void LostMatch(const Match& /*match*/, int /*seat*/) {}
};

// The seat across from the one whose rules run, for every effect aimed at it. The local match
// (LocalOpponent) applies each to the other seat; a network match sends each to the machine that
// owns that seat, which applies it there with its own random numbers.
class Opponent {
public:
    virtual ~Opponent() = default;
    // A seat owned by another machine gets its mirror update instead of the rules; true ends the
    // tick's pass over the seats.
    virtual bool UpdateRemoteSeat(Match& match, int seat) = 0;
    // First thing of a playing tick: an attack that arrived while the seat could not take it.
    virtual void TakeHeldAction(Match& match, int seat) = 0;
    // A clear of rows begins (lifeGained: the bomb bar's four-row clear earned the seat a life).
    virtual void BeginClear(Match& match, int seat, int rows, bool lifeGained) = 0;
    virtual void HandOverDropPenalty(Match& match, int seat) = 0;  // after a four-row clear
    virtual void Kill(Match& match, int seat, const SkullRowCount& skulls) = 0;
    // One armed lasting penalty of the seat goes over.
    virtual void PassArmed(Match& match, int seat) = 0;
    // The clear's own attack, last of the clear's effects on the opponent.
    virtual void AttackWithClear(Match& match, int seat, int rows) = 0;
    // A cell of the seat's well blown up (the two bombs that start a blast come first).
    virtual void Blast(Match& match, int seat, int column, int row, int code) = 0;
    // A skull piece or a swap of next pieces; true keeps the key pending for the next tick.
    virtual bool UseItem(Match& match, int seat, int action) = 0;
};

// Both seats on this machine.
class LocalOpponent : public Opponent {
public:
    bool UpdateRemoteSeat(Match&, int) override { return false; }
    void TakeHeldAction(Match&, int) override {}
    void BeginClear(Match&, int, int, bool) override {}
    void HandOverDropPenalty(Match& match, int seat) override;
    void Kill(Match& match, int seat, const SkullRowCount& skulls) override;
    void PassArmed(Match& match, int seat) override;
    void AttackWithClear(Match& match, int seat, int rows) override;
    void Blast(Match& match, int seat, int column, int row, int code) override;
    bool UseItem(Match& match, int seat, int action) override;
};

// The planner of computer-played seats. The rules call it only for seats with Computer set.
class ComputerOpponent {
public:
    virtual ~ComputerOpponent() = default;
    virtual void Tick(Match& /*match*/, int /*seat*/) {}       // may write the seat's PendingKey
    virtual void NewPiece(Match& /*match*/, int /*seat*/) {}   // a piece has just entered
    virtual void ResetPlan(Match& /*match*/, int /*seat*/) {}  // the plan no longer applies
    virtual void Disturb(Match& /*match*/, int /*seat*/) {}    // the piece or well changed under it
    virtual void StartMatch(Match& /*match*/, int /*seat*/) {}  // shape table, then a first life
    virtual void StartLife(Match& /*match*/, int /*seat*/) {}   // fresh pace, planner restarts
    virtual void Died(Match& /*match*/, int /*seat*/) {}  // plan cancelled, idle until next life
    // The pace in ticks between action steps shrinks by delta (a positive delta acts sooner).
    virtual void AdjustPeriod(Match& /*match*/, int /*seat*/, int /*delta*/) {}
    // The near and narrow penalties make the planner wait a few ticks before acting again.
    virtual void Wait(Match& /*match*/, int /*seat*/, int /*ticks*/) {}
};

// Action numbers of the eight bound keys of a seat.
enum Action : int {
    ActionRight = 0,
    ActionLeft = 1,
    ActionSoftDrop = 2,
    ActionSkullItem = 3,
    ActionSwapItem = 4,
    ActionMarkItem = 5,
    ActionTurn = 6,
    ActionHardDrop = 7,
};
// [action][seat] virtual-key codes.
using KeyBindingTable = std::array<std::array<uint16_t, 2>, 8>;

// Option bits the rules test.
enum OptionBit : uint8_t {
    OptionBugs = 0x01,
    OptionReplay = 0x04,
    OptionSound = 0x10,
    OptionBackground = 0x20,
    OptionArrangement2 = 0x40,
    OptionExtendedRules = 0x80,
};

// The match state: both seats, their statistics, the match-wide values and the shared generator.
// Engine operations are free functions on it.
struct Match {
    explicit Match(platform::RandomGenerator& random) : Random(random) {}

    std::array<TPlayer, 2> Seats;
    std::array<TLastScore, 2> LastScores;
    uint8_t LastSeat = 1;  // every per-seat loop runs over 0 … LastSeat
    std::array<uint8_t, 2> GameSetRequest{};
    bool SameSequence = false;
    int32_t WinnerSeat = -1, LoserSeat = -1;
    int32_t InitialLives = 3;
    uint8_t OptionFlags = 0xB6;
    uint8_t KillCount = 0;        // the bugs option's kill counter
    int8_t FreezeCountdown = -1;  // the bugs option's ticks into the hang; −1 idle
    KeyBindingTable KeyBindings{};
    TDrawInfo DrawInfo;

    platform::RandomGenerator& Random;
    MatchEvents* Events = &silent_;
    SeatReport* Report = &silentReport_;
    Opponent* Other = &localOpponent_;
    ComputerOpponent* Computer = &noComputer_;

    // Both seats on this machine again, after a network match.
    void UseLocalSeats() {
        Report = &silentReport_;
        Other = &localOpponent_;
    }

private:
    MatchEvents silent_;
    SeatReport silentReport_;
    LocalOpponent localOpponent_;
    ComputerOpponent noComputer_;
};

}  // namespace match

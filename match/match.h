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

// The other machine of a network match. A local match keeps the do-nothing defaults; the network
// play fills them in, so the rules never ask whether they run in a network match.
class NetworkPeer {
public:
    virtual ~NetworkPeer() = default;
    // A seat owned by the peer gets the peer's mirror update instead of the rules; true ends the
    // tick's pass over the seats.
    virtual bool UpdateRemoteSeat(Match& /*match*/, int /*seat*/) { return false; }
    virtual void SendPosition(const Match& /*match*/, int /*seat*/) {}  // after a move or turn
    virtual void SendLock(const Match& /*match*/, int /*seat*/) {}
    virtual void SendSpawn(const Match& /*match*/, int /*seat*/) {}
    virtual void SendActionByte(Match& /*match*/, int /*seat*/) {}  // once per playing tick
    // An item aimed at the opponent (skull piece or swap): true when the peer takes the request
    // over and nothing more happens locally.
    virtual bool SendItemRequest(Match& /*match*/, int /*seat*/, int /*action*/) { return false; }
    // The new piece and the whole well once the pause after a clear is over.
    virtual void SendWellUpdate(const Match& /*match*/, int /*seat*/) {}
    // A cell an explosion on the seat blows up (the two bombs first, with code 17): true when the
    // peer throws the block into its own well, so nothing is thrown locally.
    virtual bool SendBlastCell(Match& /*match*/, int /*seat*/, int /*column*/, int /*row*/,
                               int /*code*/) {
        return false;
    }
};

// The planner of computer-played seats. The rules call it only for seats with Computer set.
class ComputerOpponent {
public:
    virtual ~ComputerOpponent() = default;
    virtual void Tick(Match& /*match*/, int /*seat*/) {}      // may write the seat's PendingKey
    virtual void NewPiece(Match& /*match*/, int /*seat*/) {}  // a piece has just entered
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
    NetworkPeer* Network = &localPeer_;
    ComputerOpponent* Computer = &noComputer_;

private:
    MatchEvents silent_;
    NetworkPeer localPeer_;
    ComputerOpponent noComputer_;
};

}  // namespace match

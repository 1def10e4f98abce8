#include "shell/replay_playback.h"

#include <algorithm>
#include <span>

#include "match/key_items.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "records/replay_recorder.h"
#include "shell/game.h"
#include "shell/main_menu.h"
#include "shell/replay_dialog.h"

namespace shell {

namespace {

// The seat becomes the computer opponent at the given strength with a fresh planner, or a person
// again without one.
void SetSeatComputer(Game& g, int seat, bool computer, int32_t level) {
    if (!g.computer) return;
    if (computer)
        g.computer->Seat(g.match, seat, level);
    else
        g.computer->Release(g.match, seat);
}

void SaveSettings(Game& g) {
    ReplaySavedSettings s;
    s.lastSeat = g.match.LastSeat;
    s.bugs = g.match.OptionFlags & match::OptionBugs;
    s.keyBindings = g.match.KeyBindings;
    for (int seat = 0; seat < 2; ++seat) {
        s.names[seat] = g.match.Seats[seat].Name;
        s.computer[seat] = g.match.Seats[seat].Computer;
        s.level[seat] = g.match.Seats[seat].ComputerLevel;
    }
    s.initialLives = g.match.InitialLives;
    g.Playback.saved = s;
}

void BeginPlayback(Game& g) {
    ResetReplayState(g);
    g.ReplayPlayback = true;
    SaveSettings(g);
}

// The file's seats, bindings, seed, bugs bit and lives become the match's.
void SeatReplayPlayers(Game& g, const records::ReplayHeader& h) {
    match::Match& m = g.match;
    m.LastSeat = h.seatsMinusOne;
    for (int seat = 0; seat < 2; ++seat) {
        m.Seats[seat].Name = h.names[seat];
        // A strength the computer opponent does not have would index past its tables.
        SetSeatComputer(g, seat, h.computer[seat] != 0, std::clamp(h.level[seat], 0, 3));
    }
    std::array<uint16_t, 16> items{};
    for (size_t i = 0; i < items.size(); ++i) items[i] = static_cast<uint16_t>(h.keyItems[i]);
    match::SetKeyItems(m.KeyBindings, items);
    g.random.RandSeed = h.seed;
    g.Playback.seed = h.seed;
    m.OptionFlags = static_cast<uint8_t>((m.OptionFlags & ~match::OptionBugs) |
                                         (h.bugs ? match::OptionBugs : 0));
    m.InitialLives = h.initialLives;
}

// Takes the next loaded event and hands its keys to the seats.
void NextReplayEvent(Game& g) {
    ReplayPlayer& p = g.Playback;
    if (p.events.Empty()) return;
    const records::ReplayEvent event = p.events.Front();
    p.events.Pop();
    for (int seat = 0; seat < 2; ++seat)
        g.match.Seats[seat].PendingKey = static_cast<uint16_t>(event.keys[seat]);
    p.nextEventTick = p.events.Empty() ? 0 : p.events.Front().tick;
}

}  // namespace

void ResetReplayState(Game& g) {
    g.ReplayPlayback = false;
    g.PlaybackSpeed = 0;
    g.PlaybackSkip = false;
    records::ResetRecorder(g.Recorder);
    ReplayPlayer& p = g.Playback;
    p.events = {};
    p.nextEventTick = 0;
    p.tickCounter = 0;
    p.saved.reset();
}

void StartReplayPlayback(Game& g) {
    BeginPlayback(g);
    OpenReplayDialog(g, records::ReplayDateFolder(platform::LocalDateTime()));
}

void CancelReplayPlayback(Game& g) {
    ResetReplayState(g);
}

std::string PlayReplayFile(Game& g, const std::string& path) {
    if (!g.ReplayPlayback) BeginPlayback(g);
    records::ReplayFileContents file = records::OpenReplayFile(path);
    if (file.status != records::ReplayReadStatus::Ok) {
        ResetReplayState(g);
        return records::ReplayRefusalMessage(file);
    }
    SeatReplayPlayers(g, file.header);

    ReplayPlayer& p = g.Playback;
    p.events = std::move(file.events);
    p.nextEventTick = p.events.Empty() ? 0 : p.events.Front().tick;
    // A digit key 1 recorded in the file marks the file being played.
    g.Recorder.replayPath = path;

    for (int seat = 0; seat < 2; ++seat) g.match.Seats[seat].PendingKey = 0;
    BeginMatch(g);
    return "";
}

void PlaybackTick(Game& g) {
    ReplayPlayer& p = g.Playback;
    p.tickCounter += 1;
    if (p.nextEventTick == p.tickCounter) NextReplayEvent(g);
}

bool ReplayInputExhausted(const Game& g) {
    const ReplayPlayer& p = g.Playback;
    // An event whose tick has already gone by (a damaged file out of order) is never applied.
    return p.events.Empty() || p.nextEventTick <= p.tickCounter;
}

void EndReplayPlayback(Game& g) {
    if (!g.ReplayPlayback) return;
    ReplayPlayer& p = g.Playback;
    if (p.saved) {
        const ReplaySavedSettings& s = *p.saved;
        match::Match& m = g.match;
        m.LastSeat = s.lastSeat;
        m.OptionFlags = static_cast<uint8_t>((m.OptionFlags & ~match::OptionBugs) | s.bugs);
        m.KeyBindings = s.keyBindings;
        for (int seat = 0; seat < 2; ++seat) {
            m.Seats[seat].Name = s.names[seat];
            SetSeatComputer(g, seat, s.computer[seat], s.level[seat]);
        }
        m.InitialLives = s.initialLives;
    }
    p.saved.reset();
    p.events = {};
    p.nextEventTick = 0;
    g.ReplayPlayback = false;
}

}  // namespace shell

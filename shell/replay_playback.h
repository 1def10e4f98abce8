#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "match/match.h"
#include "records/replay_file.h"

namespace shell {

struct Game;

// What playback overwrites and gives back when the match is left.
struct ReplaySavedSettings {
    uint8_t lastSeat = 1;
    uint8_t bugs = 0;  // the "バグあり" bit as it was
    match::KeyBindingTable keyBindings{};
    std::array<std::string, 2> names;
    std::array<bool, 2> computer{};
    std::array<int32_t, 2> level{};
    int32_t initialLives = 3;
};

// A replay file being played back: its events are handed to the seats at their ticks.
struct ReplayPlayer {
    records::ReplayEventReader events;  // those not yet applied, read from the file as they come
    uint32_t nextEventTick = 0;         // 0 when no event is due any more
    uint32_t tickCounter = 0;           // match ticks since the start; the first is 1
    uint32_t seed = 0;                  // the seed the file's match started from
    std::optional<ReplaySavedSettings> saved;
};

// Neither recording nor playing: the playback controls and both tick counts back at 0. The seed
// of the last file played stays for the headless summary.
void ResetReplayState(Game& g);

// The options menu's replay item: keeps the settings playback will change and opens the file
// dialogue in today's folder. The dialogue then calls PlayReplayFile or CancelReplayPlayback.
void StartReplayPlayback(Game& g);
// Loads the file, seats its players and starts its match. Returns the message for the player
// when the file cannot be played (the state is then reset and nothing of the game changed), or
// empty.
std::string PlayReplayFile(Game& g, const std::string& path);
void CancelReplayPlayback(Game& g);
// At the start of every match tick while a replay plays, before any seat moves: the recorded keys
// due at this tick reach the seats.
void PlaybackTick(Game& g);
// No recorded key remains that a later tick could apply.
bool ReplayInputExhausted(const Game& g);
// Whenever a match is left for the main menu: gives back the settings playback changed.
void EndReplayPlayback(Game& g);

}  // namespace shell

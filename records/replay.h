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
}

// Recording every match to a replay file and playing one back. The file is only the match's
// starting conditions and its seats' keys; the deterministic rules, driven by the recorded seed,
// make the rest again.
namespace records {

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

struct ReplayState {
    // Recording.
    std::string replayPath;    // stays set after the match: "Check" marking renames it
    uint32_t tickCounter = 0;  // match ticks since the start; the first is 1
    std::vector<ReplayEvent> pendingEvents;  // at most 31 not yet written
    uint32_t lastWriteTick = 0;
    int32_t replayFileCounter = 0;  // numbers the files; never reset while the game runs
    // Headless runs name their file themselves instead of the dated folder.
    std::string forcedPath;

    // Playback.
    ReplayEventReader replayEvents;  // the events not yet applied, read from the file as they come
    uint32_t nextEventTick = 0;      // 0 when no event is due any more
    uint32_t playbackSeed = 0;       // the seed the file's match started from
    std::optional<ReplaySavedSettings> saved;
};

constexpr size_t MaxPendingEvents = 31;
constexpr uint32_t FlushIntervalTicks = 60;

// The dated folder under "Replay" and a file name in it, for a day count of LocalDateTime.
std::string ReplayDateFolder(double dateTime);  // "26年12 月 8 日"
std::string ReplayFileName(int32_t counter);    // "Replay1.1029(003).rpl"

void ResetReplayState(shell::Game& g);
// Called at match start while recording is on and no replay plays: picks the file, writes the
// header from the seats as they are now (before the match draws a random number).
void BeginReplayFile(shell::Game& g);
void BeginReplayFile(shell::Game& g, double dateTime);
// At the start of every match tick, before any seat moves.
void ReplayTick(shell::Game& g);
void FlushReplayEvents(shell::Game& g);

// The options menu's replay item: keeps the settings playback will change and opens the file
// dialogue in today's folder. The dialogue then calls PlayReplayFile or CancelReplayPlayback.
void StartReplayPlayback(shell::Game& g);
// Loads the file and starts its match. Returns the message for the player when the file cannot
// be played (the state is then reset and nothing of the game changed), or empty.
std::string PlayReplayFile(shell::Game& g, const std::string& path);
void CancelReplayPlayback(shell::Game& g);
// Takes the next loaded event and hands its keys to the seats.
void NextReplayEvent(shell::Game& g);
// No recorded key remains that a later tick could apply.
bool ReplayInputExhausted(const shell::Game& g);
// Whenever a match is left for the main menu: gives back the settings playback changed.
void EndReplayPlayback(shell::Game& g);

// Renames the current replay file from "Replay…" to "Check…" in its folder. Returns the
// message the menu shows ("リプレイファイル名を…に変更しました"), or empty when nothing was
// renamed.
std::string MarkReplayForCheck(shell::Game& g);

// The header the current state would write.
ReplayHeader CurrentReplayHeader(const shell::Game& g);

}  // namespace records

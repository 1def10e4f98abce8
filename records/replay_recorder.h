#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "match/match.h"
#include "records/replay_file.h"

// Recording every match to a replay file. The file is only the match's starting conditions and
// its seats' keys; the deterministic rules, driven by the recorded seed, make the rest again.
namespace records {

struct ReplayRecorder {
    std::string replayPath;    // stays set after the match: "Check" marking renames it
    uint32_t tickCounter = 0;  // match ticks since the start; the first is 1
    std::vector<ReplayEvent> pendingEvents;  // at most 31 not yet written
    uint32_t lastWriteTick = 0;
    int32_t replayFileCounter = 0;  // numbers the files; never reset while the game runs
    // Headless runs name their file themselves instead of the dated folder.
    std::string forcedPath;
};

constexpr size_t MaxPendingEvents = 31;
constexpr uint32_t FlushIntervalTicks = 60;

// The dated folder under "Replay" and a file name in it, for a day count of LocalDateTime.
std::string ReplayDateFolder(double dateTime);  // "26年12 月 8 日"
std::string ReplayFileName(int32_t counter);    // "Replay1.1029(003).rpl"

// The header the match would write now: its seats, bindings, options and the generator's seed.
ReplayHeader CurrentReplayHeader(const match::Match& match);

// A new recording starts at tick 0 with nothing buffered; the file, its number and a forced
// path stay.
void ResetRecorder(ReplayRecorder& recorder);
// Called at match start while recording is on and no replay plays: picks the file, writes the
// header from the seats as they are now (before the match draws a random number).
void BeginReplayFile(ReplayRecorder& recorder, match::Match& match, const std::string& dataFolder);
void BeginReplayFile(ReplayRecorder& recorder, match::Match& match, const std::string& dataFolder,
                     double dateTime);
// At the start of every recorded match tick, before any seat moves: the seats' pending keys.
void RecordReplayTick(ReplayRecorder& recorder, const match::Match& match);
void FlushReplayEvents(ReplayRecorder& recorder);

// Renames the current replay file from "Replay…" to "Check…" in its folder. Returns the
// message the menu shows ("リプレイファイル名を…に変更しました"), or empty when nothing was
// renamed.
std::string MarkReplayForCheck(ReplayRecorder& recorder);

}  // namespace records

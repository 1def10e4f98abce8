/*
 * Records a match to a replay file. BeginReplayFile picks the path, either the forced one or the
 * first free numbered name in today's folder under "Replay", and writes the header from the match
 * as it stands. RecordReplayTick then counts ticks and buffers an event for each tick where some
 * seat has a key pending, appending the buffer in batches. ResetRecorder and BeginReplayFile run
 * before the first tick, and FlushReplayEvents writes whatever is still buffered.
 * MarkReplayForCheck later renames the file that replayPath names.
 */
#include "records/replay_recorder.h"

#include "match/key_items.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace records {

namespace {

// The quoted parts are literal text between the year, month and day, as ParseReplayDateFolder
// reads them back.
constexpr const char* DatePattern = "yy\"年\"m \"月\" d \"日\"";

// Keeps the trailing slash, so folder and file name join directly; a path without a slash gives an
// empty folder.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string ReplayDateFolder(double dateTime) {
    return platform::FormatDate(DatePattern, dateTime);
}

// Only the three lowest decimal digits, zero-padded: 7 gives "007", 1234 gives "234".
std::string ReplayFileName(int32_t counter) {
    std::string digits;
    for (const int32_t unit : {100, 10, 1})
        digits += static_cast<char>('0' + (counter / unit) % 10);
    return std::string("Replay") + ReplayVersion + "(" + digits + ").rpl";
}

ReplayHeader CurrentReplayHeader(const match::Match& match) {
    ReplayHeader h;
    h.seatsMinusOne = match.LastSeat;
    for (int seat = 0; seat < 2; ++seat) {
        const match::TPlayer& p = match.Seats[seat];
        h.names[seat] = p.Name;
        h.computer[seat] = p.Computer ? 1 : 0;
        // A person's level is written as 0 whatever ComputerLevel holds.
        h.level[seat] = p.Computer ? p.ComputerLevel : 0;
    }
    const auto items = match::KeyItems(match.KeyBindings);
    for (size_t i = 0; i < items.size(); ++i) h.keyItems[i] = static_cast<int16_t>(items[i]);
    h.seed = match.Random.RandSeed;
    h.bugs = (match.OptionFlags & match::OptionBugs) ? 1 : 0;
    h.initialLives = match.InitialLives;
    return h;
}

void ResetRecorder(ReplayRecorder& recorder) {
    recorder.tickCounter = 0;
    recorder.lastWriteTick = 0;
    recorder.pendingEvents.clear();
}

void BeginReplayFile(ReplayRecorder& recorder, match::Match& match, const std::string& dataFolder) {
    BeginReplayFile(recorder, match, dataFolder, platform::LocalDateTime());
}

void BeginReplayFile(ReplayRecorder& recorder, match::Match& match, const std::string& dataFolder,
                     double dateTime) {
    ReplayRecorder& r = recorder;
    if (!r.forcedPath.empty()) {
        r.replayPath = r.forcedPath;
    } else {
        const std::string replayFolder = platform::ResolvePath(dataFolder, "Replay");
        platform::CreateFolder(replayFolder);
        const std::string folder =
            platform::ResolvePath(replayFolder + "/", ReplayDateFolder(dateTime)) + "/";
        platform::CreateFolder(folder);
        // The counter carries on from the previous match, so within a run the names keep rising;
        // with counter 3 and "(004)" present, this match gets "(005)".
        do {
            r.replayFileCounter += 1;
            r.replayPath = folder + ReplayFileName(r.replayFileCounter);
        } while (platform::FileExists(r.replayPath) && r.replayFileCounter <= 100);
        // A hundred names are all the numbering has: this match still overwrites the last name,
        // later matches record nothing.
        if (r.replayFileCounter > 100) match.OptionFlags &= ~match::OptionReplay;
    }
    platform::ByteWriter out;
    WriteReplayHeader(out, CurrentReplayHeader(match));
    platform::WriteWholeFile(r.replayPath, out.Bytes());
}

void RecordReplayTick(ReplayRecorder& recorder, const match::Match& match) {
    ReplayRecorder& r = recorder;
    r.tickCounter += 1;
    bool anyKey = false;
    for (int seat = 0; seat <= match.LastSeat; ++seat)
        anyKey = anyKey || match.Seats[seat].PendingKey != 0;
    if (!anyKey) return;
    ReplayEvent event;
    event.tick = r.tickCounter;
    // An event holds only two keys, so further seats are not written.
    for (int seat = 0; seat <= match.LastSeat && seat < 2; ++seat)
        event.keys[seat] = static_cast<int16_t>(match.Seats[seat].PendingKey);
    r.pendingEvents.push_back(event);
    // Checked only on ticks that have a key: with lastWriteTick 0, a key at tick 61 flushes,
    // because 60 < 61. Events from a quiet stretch wait for the next key or an explicit flush.
    if (r.lastWriteTick + FlushIntervalTicks < r.tickCounter ||
        r.pendingEvents.size() >= MaxPendingEvents) {
        FlushReplayEvents(r);
        r.lastWriteTick = r.tickCounter;
    }
}

void FlushReplayEvents(ReplayRecorder& recorder) {
    if (!recorder.pendingEvents.empty()) {
        platform::ByteWriter out;
        for (const ReplayEvent& event : recorder.pendingEvents) WriteReplayEvent(out, event);
        platform::AppendToFile(recorder.replayPath, out.Bytes());
    }
    recorder.pendingEvents.clear();
}

std::string MarkReplayForCheck(ReplayRecorder& recorder) {
    std::string& path = recorder.replayPath;
    // Nothing to rename when no match was recorded or the file is gone.
    if (path.empty() || !platform::FileExists(path)) return "";
    std::string name = FileNameOf(path);
    const size_t at = name.find("Replay");
    if (at == std::string::npos) return "";
    name.replace(at, 6, "Check");
    const std::string renamed = FolderOf(path) + name;
    if (!platform::RenameFile(path, renamed)) return "";
    // The stored path follows the rename, so marking again finds no "Replay" in "Check…" and
    // returns empty.
    path = renamed;
    return "リプレイファイル名を" + name + "に変更しました";
}

}  // namespace records

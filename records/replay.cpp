/*
 * Records a match's key input to a replay file and plays such files back. Recording writes a
 * header from the current settings when the file begins. ReplayTick then stamps each tick that has
 * a pending key, and FlushReplayEvents appends batches of those events. Playback saves the current
 * settings, loads a file's header into the match and its events into a queue, and gives each
 * event's keys to the seats on the tick it names. EndReplayPlayback puts the saved settings back.
 * Both modes count ticks in ReplayState.
 */
#include "records/replay.h"

#include <algorithm>

#include "match/flow.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "shell/game.h"
#include "shell/key_bindings.h"
#include "shell/main_menu.h"
#include "shell/replay_dialog.h"
#include "shell/scenes.h"

namespace records {

namespace {

// The per-day replay folder is named by this pattern; recording and the playback dialog's starting
// folder both use it through ReplayDateFolder.
constexpr const char* DatePattern = "yy\"年\"m \"月\" d \"日\"";

// The trailing slash is kept so the folder can be put directly before a file name; a path without
// a slash has an empty folder.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::string FileNameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The seat becomes the computer opponent at the given strength with a fresh planner, or a person
// again without one.
void SetSeatComputer(shell::Game& g, int seat, bool computer, int32_t level) {
    // Without a computer opponent object, the seat's computer state is left as it is.
    if (!g.computer) return;
    if (computer)
        g.computer->Seat(g.match, seat, level);
    else
        g.computer->Release(g.match, seat);
}

// Captures the settings that PlayReplayFile overwrites and EndReplayPlayback restores; the random
// seed is not among them.
void SaveSettings(shell::Game& g) {
    ReplaySavedSettings s;
    s.lastSeat = g.match.LastSeat;
    // The bugs bit is kept in place, so restoring can OR it straight back into OptionFlags.
    s.bugs = g.match.OptionFlags & match::OptionBugs;
    s.keyBindings = g.match.KeyBindings;
    for (int seat = 0; seat < 2; ++seat) {
        s.names[seat] = g.match.Seats[seat].Name;
        s.computer[seat] = g.match.Seats[seat].Computer;
        s.level[seat] = g.match.Seats[seat].ComputerLevel;
    }
    s.initialLives = g.match.InitialLives;
    g.Replay.saved = s;
}

void BeginPlayback(shell::Game& g) {
    // The reset clears saved and the playback flag, so the settings captured next are the ones in
    // force before playback.
    ResetReplayState(g);
    g.ReplayPlayback = true;
    SaveSettings(g);
}

}  // namespace

std::string ReplayDateFolder(double dateTime) {
    return platform::FormatDate(DatePattern, dateTime);
}

// Three digits from the counter modulo 1000: 7 gives "007", and 1234 gives "234".
std::string ReplayFileName(int32_t counter) {
    std::string digits;
    for (const int32_t unit : {100, 10, 1})
        digits += static_cast<char>('0' + (counter / unit) % 10);
    return std::string("Replay") + ReplayVersion + "(" + digits + ").rpl";
}

ReplayHeader CurrentReplayHeader(const shell::Game& g) {
    ReplayHeader h;
    h.seatsMinusOne = g.match.LastSeat;
    for (int seat = 0; seat < 2; ++seat) {
        const match::TPlayer& p = g.match.Seats[seat];
        h.names[seat] = p.Name;
        h.computer[seat] = p.Computer ? 1 : 0;
        // A human seat is written with level 0.
        h.level[seat] = p.Computer ? p.ComputerLevel : 0;
    }
    const auto items = shell::KeyItems(g.match.KeyBindings);
    // Key items are written as 16-bit codes in key item order, the order PlayReplayFile passes
    // back to SetKeyItems.
    for (size_t i = 0; i < items.size(); ++i) h.keyItems[i] = static_cast<int16_t>(items[i]);
    h.seed = g.random.RandSeed;
    h.bugs = (g.match.OptionFlags & match::OptionBugs) ? 1 : 0;
    h.initialLives = g.match.InitialLives;
    return h;
}

void ResetReplayState(shell::Game& g) {
    ReplayState& r = g.Replay;
    g.ReplayPlayback = false;
    g.PlaybackSpeed = 0;
    g.PlaybackSkip = false;
    r.tickCounter = 0;
    r.nextEventTick = 0;
    r.lastWriteTick = 0;
    r.pendingEvents.clear();
    r.replayEvents = {};
    r.saved.reset();
}

void BeginReplayFile(shell::Game& g) {
    BeginReplayFile(g, platform::LocalDateTime());
}

void BeginReplayFile(shell::Game& g, double dateTime) {
    ReplayState& r = g.Replay;
    // A forced path skips folder creation and numbering.
    if (!r.forcedPath.empty()) {
        r.replayPath = r.forcedPath;
    } else {
        const std::string replayFolder = platform::ResolvePath(g.DataFolder, "Replay");
        platform::CreateFolder(replayFolder);
        const std::string folder =
            platform::ResolvePath(replayFolder + "/", ReplayDateFolder(dateTime)) + "/";
        platform::CreateFolder(folder);
        // ResetReplayState does not reset replayFileCounter, so numbering continues after the last
        // number used and skips names that already exist.
        do {
            r.replayFileCounter += 1;
            r.replayPath = folder + ReplayFileName(r.replayFileCounter);
        } while (platform::FileExists(r.replayPath) && r.replayFileCounter <= 100);
        // A hundred names are all the numbering has: this match still overwrites the last name,
        // later matches record nothing.
        if (r.replayFileCounter > 100) g.match.OptionFlags &= ~match::OptionReplay;
    }
    // The header starts a whole new file, replacing anything at that path; events are appended
    // after it later.
    platform::ByteWriter out;
    WriteReplayHeader(out, CurrentReplayHeader(g));
    platform::WriteWholeFile(r.replayPath, out.Bytes());
}

void ReplayTick(shell::Game& g) {
    ReplayState& r = g.Replay;
    r.tickCounter += 1;
    if (g.ReplayPlayback) {
        // During playback nothing is recorded, and an event is applied only on the exact tick it
        // names.
        if (r.nextEventTick == r.tickCounter) NextReplayEvent(g);
        return;
    }
    bool anyKey = false;
    // A tick with no key from any seated player adds no event.
    for (int seat = 0; seat <= g.match.LastSeat; ++seat)
        anyKey = anyKey || g.match.Seats[seat].PendingKey != 0;
    if (!anyKey) return;
    ReplayEvent event;
    event.tick = r.tickCounter;
    for (int seat = 0; seat <= g.match.LastSeat && seat < 2; ++seat)
        event.keys[seat] = static_cast<int16_t>(g.match.Seats[seat].PendingKey);
    r.pendingEvents.push_back(event);
    // A flush happens when more than FlushIntervalTicks have passed since the last write or when
    // the batch reaches MaxPendingEvents. The check runs only on ticks that have input.
    if (r.lastWriteTick + FlushIntervalTicks < r.tickCounter ||
        r.pendingEvents.size() >= MaxPendingEvents) {
        FlushReplayEvents(g);
        r.lastWriteTick = r.tickCounter;
    }
}

void FlushReplayEvents(shell::Game& g) {
    ReplayState& r = g.Replay;
    // Events are appended after the header and earlier batches, never rewritten.
    if (!r.pendingEvents.empty()) {
        platform::ByteWriter out;
        for (const ReplayEvent& event : r.pendingEvents) WriteReplayEvent(out, event);
        platform::AppendToFile(r.replayPath, out.Bytes());
    }
    r.pendingEvents.clear();
}

void StartReplayPlayback(shell::Game& g) {
    BeginPlayback(g);
    shell::OpenReplayDialog(g, ReplayDateFolder(platform::LocalDateTime()));
}

void CancelReplayPlayback(shell::Game& g) {
    ResetReplayState(g);
}

std::string PlayReplayFile(shell::Game& g, const std::string& path) {
    // Playback may already be on from StartReplayPlayback. Starting it again would save the
    // settings of a replay already loaded over the player's own.
    if (!g.ReplayPlayback) BeginPlayback(g);
    ReplayFileContents file = OpenReplayFile(path);
    if (file.status != ReplayReadStatus::Ok) {
        // Nothing from the file has reached the match yet, so the refusal just ends playback and
        // drops the saved settings.
        ResetReplayState(g);
        return ReplayRefusalMessage(file);
    }
    const ReplayHeader& h = file.header;
    match::Match& m = g.match;
    m.LastSeat = h.seatsMinusOne;
    for (int seat = 0; seat < 2; ++seat) {
        m.Seats[seat].Name = h.names[seat];
        // A strength the computer opponent does not have would index past its tables.
        SetSeatComputer(g, seat, h.computer[seat] != 0, std::clamp(h.level[seat], 0, 3));
    }
    std::array<uint16_t, 16> items{};
    for (size_t i = 0; i < items.size(); ++i) items[i] = static_cast<uint16_t>(h.keyItems[i]);
    shell::SetKeyItems(m.KeyBindings, items);
    g.random.RandSeed = h.seed;
    // The seed goes to the generator and is also kept in playbackSeed.
    g.Replay.playbackSeed = h.seed;
    m.OptionFlags = static_cast<uint8_t>((m.OptionFlags & ~match::OptionBugs) |
                                         (h.bugs ? match::OptionBugs : 0));
    m.InitialLives = h.initialLives;

    ReplayState& r = g.Replay;
    r.replayEvents = std::move(file.events);
    // 0 stands for no event. ReplayTick increments the counter before comparing, so 0 is never
    // matched.
    r.nextEventTick = r.replayEvents.Empty() ? 0 : r.replayEvents.Front().tick;
    // A digit key 1 recorded in the file marks the file being played.
    r.replayPath = path;

    // Pending keys are cleared so nothing typed before the replay acts as its first input.
    for (int seat = 0; seat < 2; ++seat) m.Seats[seat].PendingKey = 0;
    shell::BeginMatch(g);
    return "";
}

void NextReplayEvent(shell::Game& g) {
    ReplayState& r = g.Replay;
    if (r.replayEvents.Empty()) return;
    const ReplayEvent event = r.replayEvents.Front();
    r.replayEvents.Pop();
    // Both seats take the event's keys, zero included, which clears a key left from the previous
    // event.
    for (int seat = 0; seat < 2; ++seat)
        g.match.Seats[seat].PendingKey = static_cast<uint16_t>(event.keys[seat]);
    r.nextEventTick = r.replayEvents.Empty() ? 0 : r.replayEvents.Front().tick;
}

bool ReplayInputExhausted(const shell::Game& g) {
    const ReplayState& r = g.Replay;
    // An event whose tick has already gone by (a damaged file out of order) is never applied.
    return r.replayEvents.Empty() || r.nextEventTick <= r.tickCounter;
}

void EndReplayPlayback(shell::Game& g) {
    // Outside playback a call does nothing, so the saved settings are restored at most once.
    if (!g.ReplayPlayback) return;
    ReplayState& r = g.Replay;
    if (r.saved) {
        const ReplaySavedSettings& s = *r.saved;
        match::Match& m = g.match;
        m.LastSeat = s.lastSeat;
        m.OptionFlags = static_cast<uint8_t>((m.OptionFlags & ~match::OptionBugs) | s.bugs);
        m.KeyBindings = s.keyBindings;
        for (int seat = 0; seat < 2; ++seat) {
            m.Seats[seat].Name = s.names[seat];
            // Computer seats get fresh planners at the saved strength.
            SetSeatComputer(g, seat, s.computer[seat], s.level[seat]);
        }
        m.InitialLives = s.initialLives;
    }
    r.saved.reset();
    r.replayEvents = {};
    r.nextEventTick = 0;
    g.ReplayPlayback = false;
}

std::string MarkReplayForCheck(shell::Game& g) {
    ReplayState& r = g.Replay;
    // With no replay file, or with the file gone, nothing is renamed and the message is empty.
    if (r.replayPath.empty() || !platform::FileExists(r.replayPath)) return "";
    std::string name = FileNameOf(r.replayPath);
    const size_t at = name.find("Replay");
    if (at == std::string::npos) return "";
    // The name's first "Replay" becomes "Check"; the folder stays the same.
    name.replace(at, 6, "Check");
    const std::string renamed = FolderOf(r.replayPath) + name;
    if (!platform::RenameFile(r.replayPath, renamed)) return "";
    // replayPath follows the file, so later calls use the new name.
    r.replayPath = renamed;
    // The returned message reports the new name for display.
    return "リプレイファイル名を" + name + "に変更しました";
}

}  // namespace records

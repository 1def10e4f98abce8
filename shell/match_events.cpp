#include "shell/match_events.h"

#include "records/match_results.h"
#include "records/replay_recorder.h"
#include "shell/match_scenes.h"
#include "shell/replay_playback.h"
#include "shell/scenes.h"
#include "shell/settings.h"
#include "shell/sound_table.h"
#include "view/name_width.h"

namespace shell {

bool ShellMatchEvents::Networked() const {
    return g.network && g.network->NetworkMode;
}

void ShellMatchEvents::PlaySound(std::string_view name) {
    PlaySoundByName(g.sound, g.OptionFlags(), name);
}

void ShellMatchEvents::StopSound(std::string_view name) {
    StopSoundByName(g.sound, g.OptionFlags(), name);
}

void ShellMatchEvents::StopAllSounds() {
    shell::StopAllSounds(g.sound);
}

void ShellMatchEvents::ShowPausePicture() {
    shell::ShowPausePicture(g);
}

// Both players' records first, then the computer opponent's unlocks, then the result card.
void ShellMatchEvents::GameSet() {
    records::RecordMatchResults(g.DataFolder, g.match, g.seatRecords, g.ReplayPlayback);
    // The seat across the network may itself be the computer: no unlock is earned against it.
    const match::UnlockOutcome unlocked =
        Networked() ? match::UnlockOutcome{} : match::ApplyUnlocks(g.match, g.Progress);
    if (unlocked.saveOptions) SaveSettings(g);
    g.TileEffect->announcement = unlocked.message;
    g.TileEffect->ShowResult();
}

// In a match the new name is not announced; in the main menu its message line shows it.
void ShellMatchEvents::MarkReplayForCheck() {
    const std::string message = records::MarkReplayForCheck(g.Recorder);
    if (message.empty() || g.Scene == SceneMatch) return;
    g.MenuScreen.RestorePromptLine();
    g.MenuScreen.Prompt = message;
}

// While a replay is played back the tick runner drives the player itself (game_window.cpp), and the
// match being watched records nothing.
void ShellMatchEvents::ReplayTick() {
    if (!g.ReplayPlayback) records::RecordReplayTick(g.Recorder, g.match);
}

// A network match could not be played back (the mirror follows the peer's messages, attacks
// arrive at network times), so it records no replay.
void ShellMatchEvents::StartReplayRecording() {
    if (g.ReplayPlayback || Networked()) return;
    ResetReplayState(g);
    records::BeginReplayFile(g.Recorder, g.match, g.DataFolder);
}

void ShellMatchEvents::FinishReplayRecording() {
    if (!g.ReplayPlayback && !Networked()) records::FlushReplayEvents(g.Recorder);
}

void ShellMatchEvents::Freeze() {
    g.Scene = SceneFrozen;
}

// Seat 1's name is right-aligned under the second arrangement, measured in the HUD's face.
int ShellMatchEvents::NameTextWidth(std::string_view name) {
    return view::NameTextWidth(g.screen, name);
}

}  // namespace shell

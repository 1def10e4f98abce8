#include "shell/match_scenes.h"

#include "platform/files.h"
#include "platform/keys.h"
#include "records/replay_recorder.h"
#include "shell/menu_wipe.h"
#include "shell/scenes.h"
#include "shell/sound_table.h"
#include "view/backgrounds.h"
#include "view/scene_message.h"

namespace shell {

namespace {

// The game ships its own pause picture with the other pictures; one a player puts into the data
// folder goes first.
std::string PausePicturePath(const Game& g) {
    const std::string own = platform::ResolvePath(g.DataFolder, "Escape.bmp");
    return platform::FileExists(own) ? own
                                     : platform::ResolvePath(g.screen.assetFolder, "Escape.bmp");
}

}  // namespace

void ShowPausePicture(Game& g) {
    g.Scene = ScenePause;
    const std::string picture = PausePicturePath(g);
    if (platform::FileExists(picture)) {
        g.screen.screenBackground.LoadFromFile(picture);
        if (g.screen.display.CanDraw()) {
            g.Back().Draw(0, 0, {0, 0, 640, 480}, g.screen.screenBackground, false);
            g.screen.display.Flip();
        }
        return;
    }
    view::DrawSceneMessage(g.screen, g.Scene);
    g.screen.display.Flip();
}

void ResumeMatch(Game& g) {
    if (g.Scene == ScenePause) {
        // The pause picture took the screen background's place.
        view::LoadBackground(g.screen, view::MatchBackground(g.OptionFlags()),
                             g.screen.screenBackground, g.OptionFlags());
    }
    // Events buffered before the quit question reach the file now, so the replay stays in step
    // with a match that goes on.
    if (g.Scene == SceneQuitQuestion && (g.OptionFlags() & match::OptionReplay) &&
        !g.ReplayPlayback)
        records::FlushReplayEvents(g.Recorder);
    g.Scene = SceneMatch;
    g.match.DrawInfo.fullRedraw = 1;
}

void PauseKey(Game& g, uint16_t key) {
    if (key == platform::VK_SPACE) ResumeMatch(g);
}

// Leaving a network match leaves the session too: the other machine then knows it is alone.
void QuitQuestionKey(Game& g, uint16_t key) {
    if (key != platform::VK_ESCAPE) {
        ResumeMatch(g);
        return;
    }
    if (g.network && g.network->NetworkMode) g.network->LeaveMatch();
    ReturnToMainMenu(g);
}

void ResultKey(Game& g, uint16_t key) {
    if (key != platform::VK_SPACE && key != platform::VK_RETURN) return;
    StopAllSounds(g.sound);  // the looping "gameset" ends with the result
    ReturnToMainMenu(g);
}

}  // namespace shell

#include "shell/game_window.h"

#include "match/flow.h"
#include "match/motion.h"
#include "match/penalties.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "records/roster.h"
#include "shell/computer_menu.h"
#include "shell/credits.h"
#include "shell/effect_host.h"
#include "shell/gamepads.h"
#include "shell/key_bindings.h"
#include "shell/key_config.h"
#include "shell/main_menu.h"
#include "shell/match_events.h"
#include "shell/match_scenes.h"
#include "shell/menu_wipe.h"
#include "shell/network_seam.h"
#include "shell/options_menu.h"
#include "shell/playback_speed.h"
#include "shell/player_management.h"
#include "shell/player_select.h"
#include "shell/ranking_screen.h"
#include "shell/records_screen.h"
#include "shell/replay_dialog.h"
#include "shell/replay_playback.h"
#include "shell/scenes.h"
#include "shell/settings.h"
#include "shell/sound_table.h"
#include "shell/tick_clock.h"
#include "view/backgrounds.h"
#include "view/draw_match.h"
#include "view/title.h"

namespace shell {

namespace {

// Ten minutes of match per frame at most.
constexpr int32_t SkipTicksPerFrame = 36000;

}  // namespace

void GameWindow::FormCreate() {
    if (g.TextInput) g.TextInput(false);
    const platform::TimeOfDay now = platform::LocalTimeOfDay();
    g.random.SeedFromTimeOfDay(now.hour, now.minute, now.second, now.millisecond);
    g.match.LastSeat = 1;
    if (g.sound.Initialized()) LoadSoundTable(g.sound, g.screen.assetFolder);
    g.events = std::make_unique<ShellMatchEvents>(g);
    g.match.Events = g.events.get();
    g.computer = std::make_unique<ai::TDuvor>();
    g.match.Computer = g.computer.get();
    g.effectHost = std::make_unique<ShellEffectHost>(g);
    g.TileEffect = std::make_unique<view::TTileEffect>(g.screen, g.match, *g.effectHost);
    g.networkSeam = std::make_unique<ShellNetworkSeam>(g);
    g.network = std::make_unique<net::NetworkGame>(g.session, *g.networkSeam);
    // A write cut short by a crash left its temporary beside the file it was to replace.
    platform::RemoveStrayTemporaries(g.DataFolder, ".dat");
    platform::RemoveStrayTemporaries(platform::ResolvePath(g.DataFolder, "Replay"), ".rpl",
                                     platform::Subfolders::Searched);
    g.Roster = records::LoadRoster(g.DataFolder);
    SetDefaultKeys(g.match.KeyBindings, 0, 0);
    SetDefaultKeys(g.match.KeyBindings, 0, 1);
    g.Scene = SceneTitle;
    g.ReplayPlayback = false;
    LoadSettings(g);
    g.events->PlaySound("opening");
    for (int seat = 0; seat <= g.match.LastSeat; ++seat) {
        match::CreateSeatPenalties(g.match, seat);
        g.match.LastScores[seat].Reset();
    }
}

void GameWindow::FormDestroy() {
    if (g.network) g.network->CloseSession();
}

// The display was (re)initialised: the two backgrounds are made anew, their content left to
// whoever loads a picture into them.
void GameWindow::OnDisplayInitialized() {
    g.screen.screenBackground.SetSize(640, 480);
    g.screen.wellBackground.SetSize(640, 480);
}

void GameWindow::OnFrameTimer(int lagCount) {
    if (g.Scene == SceneFrozen) return;
    if (!g.screen.display.CanDraw()) return;
    const int32_t ticks = GrantTicks(g.TickClock, lagCount);
    if (ticks == 0) return;
    RunFrame(ticks);
}

// The timer may sleep until the firing whose lag brings the credit under one tick; the firing
// after it is granted the tick. A frozen game has nothing to wait for.
int GameWindow::TimerIdleMilliseconds() const {
    if (g.Scene == SceneFrozen) return 100;
    if (g.TickClock < TickLength) return 1;
    return static_cast<int>(g.TickClock - TickLength) + 1;
}

void GameWindow::RunFrame(int32_t ticks) {
    g.network->ServiceSession();  // session events arrive between frames, never during one
    if (g.Scene == SceneFrozen || !g.screen.display.CanDraw()) return;
    g.TicksThisFrame = ticks;
    g.TotalTicks += ticks;
    if (g.Scene == SceneMatch) {
        if (g.ReplayPlayback)
            RunPlaybackTicks(ticks);
        else
            RunTicks(ticks);
    }
    RunSceneFrame();  // a tick may have changed the scene
    if (g.Scene != SceneMatch) DispatchMenuKey();
}

void MatchTick(Game& g) {
    if (g.ReplayPlayback) PlaybackTick(g);
    match::UpdateSeats(g.match);
}

void GameWindow::RunTicks(int32_t n) {
    for (int32_t i = 0; i < n; ++i) MatchTick(g);
    g.RuleTicks += n;
}

void GameWindow::RunPlaybackTicks(int32_t n) {
    if (g.PlaybackSpeed == 1) n += 2;
    if (g.PlaybackSpeed == 2) n += 30;
    RunTicks(n);
    // The skip runs at full speed until a life changes. It also gives up when the match leaves
    // scene 5 or, with only people seated, when the file has no key left to give (the seats
    // would merely wait for their wells to fill). A frame runs at most SkipTicksPerFrame of it,
    // so the window stays answerable; the rest follows in the next frames.
    bool computerSeated = false;
    for (int seat = 0; seat <= g.match.LastSeat; ++seat)
        computerSeated = computerSeated || g.match.Seats[seat].Computer;
    for (int32_t i = 0; g.PlaybackSkip && g.Scene == SceneMatch; ++i) {
        if (!computerSeated && ReplayInputExhausted(g)) break;
        if (i == SkipTicksPerFrame) return;
        std::array<int32_t, 2> lives{};
        for (int seat = 0; seat <= g.match.LastSeat; ++seat)
            lives[seat] = g.match.Seats[seat].Lives;
        RunTicks(1);
        for (int seat = 0; seat <= g.match.LastSeat; ++seat) {
            if (g.match.Seats[seat].Lives != lives[seat]) {
                g.PlaybackSkip = false;
                g.match.DrawInfo.DiscardPieceList(seat);
            }
        }
    }
    g.PlaybackSkip = false;
}

void GameWindow::RunSceneFrame() {
    switch (g.Scene) {
        case SceneOptions:
            if (g.ReplayDialog)
                DrawReplayDialog(g);
            else
                g.MenuScreen.DrawMenu();
            break;
        case SceneMainMenu:
        case ScenePlayerSelect:
        case SceneComputerMenu:
            g.MenuScreen.DrawMenu();
            break;
        case SceneKeyConfig:
            KeyConfigFrame(g);
            break;
        case SceneRecords:
            RecordsFrame(g);
            break;
        case SceneRanking:
            RankingFrame(g);
            break;
        case ScenePlayerManagement:
            if (g.Management && g.Management->SubState == ManagementSubState::NameEntry)
                NameEntryFrame(g);
            else
                g.MenuScreen.DrawMenu();
            break;
        case SceneCredits:
            CreditsFrame(g);
            break;
        case SceneTitle:
            view::DrawTitleFrame(g.screen, g.OptionFlags());
            break;
        case SceneMatch:
        case SceneQuitQuestion:
            view::DrawMatchScene(g.screen, g.match, g.Scene, PlaybackSpeedCaption(g));
            break;
        case SceneEffect:
            g.TileEffect->StepEffect();
            break;
        case SceneMenuWipe:
            RevealMenuTiles(g);
            break;
        case SceneConnecting:
            g.network->ConnectingFrame();
            break;
        case SceneNetworkMenu:
            g.network->DrawNetworkMenu();
            break;
        default:
            // The result, pause and lost-connection scenes have no frame step.
            break;
    }
}

void GameWindow::DispatchMenuKey() {
    if (g.PendingMenuKey == 0) return;
    const uint16_t key = g.PendingMenuKey;
    g.PendingMenuKey = 0;
    if ((key == platform::VK_RETURN || key == platform::VK_SPACE) && g.Scene == SceneTitle) {
        SpendWipeDraw(g);
        OpenPlayerSelection(g);
        return;
    }
    HandleSceneKey(key);
}

void GameWindow::HandleSceneKey(uint16_t key) {
    switch (g.Scene) {
        case SceneMainMenu:
            MainMenuKey(g, key);
            break;
        case ScenePlayerSelect:
            PlayerSelectKey(g, key);
            break;
        case ScenePlayerManagement:
            // During the name entry the box has taken the keys already.
            if (!g.Management) break;
            if (g.Management->SubState == ManagementSubState::Menu)
                ManagementMenuKey(g, key);
            else if (g.Management->SubState == ManagementSubState::DeleteList)
                DeleteListKey(g, key);
            break;
        case SceneOptions:
            if (g.ReplayDialog)
                ReplayDialogKey(g, key);
            else
                OptionsKey(g, key);
            break;
        case SceneCredits:
            CreditsKey(g, key);
            break;
        case SceneKeyConfig:
            KeyConfigKeys(g, key);
            break;
        case SceneRecords:
            RecordsKeys(g, key);
            break;
        case SceneRanking:
            RankingKeys(g, key);
            break;
        case SceneComputerMenu:
            ComputerMenuKey(g, key);
            break;
        case SceneResult:
            ResultKey(g, key);
            break;
        case ScenePause:
            PauseKey(g, key);
            break;
        case SceneQuitQuestion:
            QuitQuestionKey(g, key);
            break;
        case SceneConnecting:
            g.network->ConnectingKey(key);
            break;
        case SceneNetworkMenu:
            g.network->NetworkMenuKeys(key);
            break;
        case SceneDisconnected:
            g.network->DisconnectedKeys(key);
            break;
        default:
            break;  // scenes without a key handler drop the key
    }
}

void GameWindow::FormKeyDown(uint16_t key) {
    // The shown name box has the focus: its keys never reach the menu queue.
    if (g.NameBox.Visible) {
        NameBoxKey(g, key);
        return;
    }
    // So do the connection pages: typing fast must not lose keys to the one-key queue.
    if (g.network->Pages()) {
        g.network->ConnectingKey(key);
        return;
    }
    RouteKey(key);
}

void GameWindow::TextTyped(const std::string& utf8) {
    if (g.network->Pages())
        g.network->PagesText(utf8);
    else
        NameBoxText(g.NameBox, utf8);
}

void GameWindow::ModifierKeys(bool shift, bool alt) {
    g.network->ModifierKeys(shift, alt);
}

void GameWindow::PadPressed(int seat, platform::PadButton button) {
    if (const uint16_t key = PadKey(g, seat, button)) FormKeyDown(key);
}

void GameWindow::PadAttached(int seat, const std::string& name) {
    PadPluggedIn(g, seat, name);
}

void GameWindow::PadDetached(int seat) {
    PadPulledOut(g, seat);
}

void GameWindow::RouteKey(uint16_t key) {
    if (g.Scene != SceneMatch) {
        g.PendingMenuKey = key;  // replaces a key not yet dispatched
        return;
    }
    if (key == platform::VK_ESCAPE) {
        g.Scene = SceneQuitQuestion;
        return;
    }
    if (g.ReplayPlayback) {
        if (key == platform::VK_SHIFT)
            g.PlaybackSpeed = (g.PlaybackSpeed + 2) % 3;  // 0 → 2 → 1 → 0
        if (key == platform::VK_SPACE) g.PlaybackSkip = true;
        return;
    }
    for (int seat = 0; seat <= g.match.LastSeat; ++seat) {
        match::TPlayer& player = g.match.Seats[seat];
        if (player.Computer) continue;
        bool bound = false;
        for (const auto& action : g.match.KeyBindings) bound = bound || action[seat] == key;
        if (bound)
            player.PendingKey = key;
        else if (key == platform::VK_SPACE || key == '1' || key == platform::VK_SHIFT)
            g.match.Seats[0].PendingKey = key;
    }
}

void GameWindow::ToggleDisplayMode() {
    if (!DisplayModeToggleAllowed(g.Scene)) return;
    platform::Display& display = g.screen.display;
    display.Finalize();
    display.SetFullScreen(!display.FullScreen());
    display.Initialize();
    const uint8_t options = g.OptionFlags();
    if (!(options & match::OptionBackground)) return;
    if (g.Scene == SceneMatch) {
        view::LoadBackground(g.screen, view::MatchBackground(options), g.screen.screenBackground,
                             options);
        g.match.DrawInfo.fullRedraw = 1;
    } else if (g.Scene == SceneCredits) {
        DrawCreditsScreen(g);
    } else {
        view::LoadBackground(g.screen, view::BackgroundMenu, g.Back(), options);
        view::LoadBackground(g.screen, view::BackgroundMenu, g.screen.screenBackground, options);
    }
    view::LoadBackground(g.screen, view::BackgroundWell, g.screen.wellBackground, options);
}

}  // namespace shell

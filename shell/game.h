#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ai/duvor.h"
#include "match/flow.h"
#include "match/match.h"
#include "net/network_game.h"
#include "platform/random.h"
#include "platform/session.h"
#include "platform/sound.h"
#include "platform/surface.h"
#include "records/ranking_table.h"
#include "records/replay_recorder.h"
#include "records/roster.h"
#include "records/vs_status.h"
#include "shell/management_state.h"
#include "shell/menu_screen.h"
#include "shell/menu_wipe.h"
#include "shell/ranking_screen.h"
#include "shell/replay_dialog.h"
#include "shell/replay_playback.h"
#include "view/effects.h"
#include "view/screen.h"

namespace shell {

// The key configuration screen's edits: the sixteen codes in key item order, and per seat
// whether any of its eight keys changed.
struct KeyConfigBuffer {
    std::array<uint16_t, 16> keys{};
    std::array<bool, 2> changed{};
};

// The game's global record: what lives for the whole run. The match state is the rules' own;
// the rest belongs to the shell.
struct Game {
    Game(view::Screen& screen, platform::SoundDevice& sound, std::string dataFolder)
        : screen(screen), sound(sound), DataFolder(std::move(dataFolder)) {}

    view::Screen& screen;
    platform::SoundDevice& sound;
    platform::RandomGenerator random;
    match::Match match{random};

    uint8_t Scene = 0;
    long double TickClock = 0;  // ms of time credit
    int32_t TicksThisFrame = 0;
    uint16_t PendingMenuKey = 0;  // the one-key queue of every scene but the match
    MenuWipe Wipe;                // the tiles shown so far on the way back to the main menu
    std::unique_ptr<platform::Surface> WipeSurface;  // the hidden main menu while it is wiped in
    bool ReplayPlayback = false;
    bool PlaybackSkip = false;
    uint8_t PlaybackSpeed = 0;         // 0 normal, 1 +2 ticks a frame, 2 +30 ticks a frame
    std::string DataFolder;            // where options, roster, records and replays are written
    int64_t TotalTicks = 0;            // every tick granted since start, for summaries
    int64_t RuleTicks = 0;             // every rules update run since start, the game's own clock
    records::ReplayRecorder Recorder;  // writes the match being played to its replay file
    ReplayPlayer Playback;             // the replay file being played back
    std::unique_ptr<ReplayFileDialog> ReplayDialog;  // open over the options menu, or none

    match::UnlockProgress Progress;  // against the computer opponent, kept in "Option.dat"
    records::PlayerRoster Roster;
    records::SeatRecords seatRecords;  // the seats' record buffers while a record operation runs

    std::unique_ptr<match::MatchEvents> events;  // what the rules report goes here
    std::unique_ptr<ai::TDuvor> computer;        // the planners of computer-played seats
    std::unique_ptr<view::EffectHost> effectHost;
    std::unique_ptr<view::TTileEffect> TileEffect;  // the intro and result effects

    // The session service the program picked (ENet in the game, a loopback in tests), or none.
    platform::Session* session = nullptr;
    std::unique_ptr<net::NetworkShell> networkSeam;
    // Network play: NetworkMode, NetPlay and the scenes 14, 18 and 19.
    std::unique_ptr<net::NetworkGame> network;

    TMenuScreen MenuScreen{*this};  // draws and drives every menu
    // Exists while the player-management screens stand.
    std::unique_ptr<PlayerManagementState> Management;
    TNameBox NameBox;  // the name-entry box, hidden unless a player is being registered
    std::unique_ptr<KeyConfigBuffer> KeyConfig;   // exists while the key configuration stands
    std::unique_ptr<records::VsStatus> vsStatus;  // exists while the records screen stands
    records::RecordsPage recordsPage = records::PageHeadToHead;
    std::unique_ptr<records::RankingTable> Ranking;  // exists while the ranking screen stands
    RankingPage rankingPage = RankingPage::List;

    // Asks the application to end ("テサロクや～めた", Escape in the main menu). Headless runs
    // leave it empty and only read Terminated.
    std::function<void()> Terminate;
    bool Terminated = false;
    // Switches the input method (text input) on and off; empty where there is none.
    std::function<void(bool)> TextInput;
    // The gamepad playing each seat, by the name it gives itself; empty while none is plugged in.
    std::array<std::string, 2> PadNames;

    uint8_t OptionFlags() const { return match.OptionFlags; }
    platform::Surface& Back() { return screen.Back(); }
};

}  // namespace shell

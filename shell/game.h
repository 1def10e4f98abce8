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
#include "records/replay.h"
#include "shell/replay_dialog.h"
#include "records/ranking_table.h"
#include "records/roster.h"
#include "records/vs_status.h"
#include "shell/management_state.h"
#include "shell/menu_screen.h"
#include "view/effects.h"
#include "view/screen.h"

namespace shell {

// Entries of ScreenState: 0–191 the wipe's tile flags, then the shown-tile count, the finished
// flag, and the page selector of the records and ranking screens.
constexpr int WipeTiles = 192;
constexpr int ScreenTileCount = 193;
constexpr int ScreenWipeFinished = 194;
constexpr int ScreenPage = 196;
using ScreenStateRecord = std::array<int32_t, 197>;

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
    std::unique_ptr<ScreenStateRecord> ScreenState;
    uint16_t PendingMenuKey = 0;  // the one-key queue of every scene but the match
    std::unique_ptr<platform::Surface> WipeSurface;
    bool ReplayPlayback = false;
    bool PlaybackSkip = false;
    uint8_t PlaybackSpeed = 0;  // 0 normal, 1 +2 ticks a frame, 2 +30 ticks a frame
    std::string DataFolder;     // where options, roster, records and replays are written
    int64_t TotalTicks = 0;     // every tick granted since start, for summaries
    int64_t RuleTicks = 0;      // every rules update run since start, the game's own clock
    records::ReplayState Replay;  // the recorder and the player of replay files
    std::unique_ptr<ReplayFileDialog> ReplayDialog;  // open over the options menu, or none

    match::UnlockProgress Progress;  // against the computer opponent, kept in "Option.dat"
    records::PlayerRoster Roster;

    std::unique_ptr<match::MatchEvents> events;  // what the rules report goes here
    std::unique_ptr<ai::TDuvor> computer;        // the planners of computer-played seats
    std::unique_ptr<view::EffectHost> effectHost;
    std::unique_ptr<view::TEffect1> Effect1;  // the intro and result effects

    // The session service the program picked (ENet in the game, a loopback in tests), or none.
    platform::Session* session = nullptr;
    std::unique_ptr<net::NetworkShell> networkSeam;
    // Network play: NetworkMode, NetPlay and the scenes 14, 18 and 19.
    std::unique_ptr<net::NetworkGame> network;

    TMenuScreen MenuScreen{*this};  // draws and drives every menu
    // Exists while the player-management screens stand.
    std::unique_ptr<PlayerManagementState> Management;
    TNameBox NameBox;
    std::unique_ptr<KeyConfigBuffer> KeyConfig;      // exists while the key configuration stands
    std::unique_ptr<records::VsStatus> vsStatus;     // exists while the records screen stands
    std::unique_ptr<records::RankingTable> Ranking;  // exists while the ranking screen stands  // the name-entry box, hidden unless a player is being registered

    // Asks the application to end ("テサロクや～めた", Escape in the main menu). Headless runs
    // leave it empty and only read Terminated.
    std::function<void()> Terminate;
    bool Terminated = false;
    // Switches the input method (text input) on and off; empty where there is none.
    std::function<void(bool)> TextInput;

    uint8_t OptionFlags() const { return match.OptionFlags; }
    platform::Surface& Back() { return screen.Back(); }
};

}  // namespace shell

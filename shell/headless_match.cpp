#include "shell/headless_match.h"

#include <cstdlib>
#include <iostream>
#include <ostream>

#include "match/flow.h"
#include "match/motion.h"
#include "platform/clock.h"
#include "platform/keys.h"
#include "records/replay_recorder.h"
#include "records/roster.h"
#include "shell/main_menu.h"
#include "shell/replay_playback.h"
#include "shell/scenes.h"
#include "shell/script_real_time.h"
#include "shell/seat_summary.h"

namespace shell {

namespace {

// Seats without a registered player carry the game's stand-in names.
constexpr const char* StandInNames[2] = {"NoNAME1", "NoNAME2"};

bool SeatPlayer(Game& g, int seat, const std::string& player, std::ostream& err) {
    match::TPlayer& p = g.match.Seats[seat];
    if (player == "idle") {
        p.Name = StandInNames[seat];
        if (g.computer) g.computer->Release(g.match, seat);
        p.Computer = false;
        return true;
    }
    // "duvor0" … "duvor3": the computer opponent at that strength.
    const std::string duvor = ai::ComputerName;
    if (player.size() == duvor.size() + 1 && player.compare(0, duvor.size(), duvor) == 0 &&
        player.back() >= '0' && player.back() <= '3' && g.computer) {
        g.computer->Seat(g.match, seat, player.back() - '0');
        p.Name = duvor;
        return true;
    }
    err << "tessarok: unknown player '" << player << "' (known: idle, duvor0 … duvor3)\n";
    return false;
}

// A replay has no session, so its summary has no "session" either.
void WriteSummary(const Game& g, int64_t ticks, uint32_t seed, bool withSession,
                  std::ostream& out) {
    const bool gameSet = g.match.WinnerSeat >= 0;
    out << "{\"ticks\":" << ticks << ",\"game_set\":" << (gameSet ? "true" : "false")
        << ",\"winner\":" << (gameSet ? g.match.WinnerSeat : -1)
        << ",\"loser\":" << (gameSet ? g.match.LoserSeat : -1) << ",\"seed\":" << seed;
    if (withSession) out << ",\"session\":" << SessionJson(g.session);
    out << ",\"seats\":" << SeatsJson(g.match) << "}\n";
}

// The rule settings --match shares with the network match; the seed is returned.
uint32_t ApplyMatchSettings(Game& g, const CommandLine& cl) {
    if (cl.seed) g.random.RandSeed = *cl.seed;
    g.match.InitialLives = cl.lives.value_or(3);
    // Headless matches record nothing unless asked to, and then into the file named.
    g.match.OptionFlags = cl.options.value_or(0xB6 & ~match::OptionReplay);
    return g.random.RandSeed;
}

// ---- A match across the network -----------------------------------------------------------------

constexpr double PeerPatienceMs = 30000;  // how long a host waits for somebody to join

bool PeerPresent(const Game& g) {
    return g.session && g.session->Players().size() >= 2;
}

// The session opens as a lobby's would, and the network menu waits for the other player. Returns
// the exit code when that fails, else nothing.
std::optional<int> MeetPeer(GameWindow& window, std::ostream& err) {
    Game& g = window.g;
    g.network->StartNetworkPlay();
    const double deadline = platform::SteadyMilliseconds() + PeerPatienceMs;
    while (!(g.Scene == SceneNetworkMenu && PeerPresent(g))) {
        if (LobbyFailed(g)) {
            err << "tessarok: " << g.network->OpeningFailure() << "\n";
            return 2;
        }
        if (platform::SteadyMilliseconds() > deadline) {
            err << "tessarok: nobody joined within 30 s\n";
            return 2;
        }
        window.RunFrame(1);
        platform::SleepMilliseconds(1);
    }
    return std::nullopt;
}

// "試合準備ＯＫ", the network menu's first item, then frames until both machines said it.
bool ReadyUp(GameWindow& window) {
    Game& g = window.g;
    window.FormKeyDown(platform::VK_RETURN);
    while (g.Scene == SceneNetworkMenu && PeerPresent(g)) window.RunFrame(1);
    return g.Scene != SceneNetworkMenu;
}

// The match runs unpaced, the session serviced every frame, until game set, a lost peer (which
// leaves the match's scenes for the lost connection) or --max-ticks.
int64_t PlayNetworkMatch(GameWindow& window, int64_t maxTicks) {
    Game& g = window.g;
    int64_t ticks = 0;
    const auto inMatch = [&g] {
        return g.Scene == SceneMatch || g.Scene == SceneEffect || g.Scene == ScenePause ||
               g.Scene == SceneQuitQuestion;
    };
    while (inMatch() && g.match.WinnerSeat < 0 && ticks < maxTicks) {
        if (g.Scene == SceneMatch) ++ticks;
        window.RunFrame(1);
    }
    return ticks;
}

// TESSAROK_NET_TRAFFIC=1: what crossed the wire, on standard error, for soaks and measurements.
void ReportTraffic(const Game& g, int64_t ticks) {
    net::NetworkMatch* m = g.network->Match();
    if (!std::getenv("TESSAROK_NET_TRAFFIC") || !m || ticks == 0) return;
    const double seconds = static_cast<double>(ticks) / 60;
    std::cerr << "traffic: " << ticks << " ticks; sent " << m->Sent.messages << " messages, "
              << m->Sent.bytes << " bytes (" << m->Sent.bytes / seconds
              << " B/s of game time); received " << m->Received.messages << " messages, "
              << m->Received.bytes << " bytes (" << m->Received.bytes / seconds << " B/s)\n";
}

}  // namespace

// The intro's tiles draw from the game generator, so a headless match runs them, unseen, exactly
// as the game does: a replay recorded here plays back the same match on screen, and back.
void FinishMatchIntro(Game& g) {
    for (int frame = 0; g.Scene == SceneEffect && frame < MaxIntroFrames; ++frame)
        g.TileEffect->StepEffect();
}

void StartHeadlessMatch(Game& g) {
    BeginMatch(g);
    FinishMatchIntro(g);
}

bool SeatHeadlessPlayers(Game& g, const std::string& player0, const std::string& player1,
                         std::ostream& err) {
    return SeatPlayer(g, 0, player0, err) && SeatPlayer(g, 1, player1, err);
}

int RunHeadlessMatch(GameWindow& window, const CommandLine& cl, std::ostream& out,
                     std::ostream& err) {
    Game& g = window.g;
    if (!SeatHeadlessPlayers(g, cl.matchPlayers[0], cl.matchPlayers[1], err)) return 2;
    const uint32_t seed = ApplyMatchSettings(g, cl);
    if (!cl.record.empty()) {
        g.match.OptionFlags |= match::OptionReplay;
        g.Recorder.forcedPath = cl.record;
    }

    StartHeadlessMatch(g);
    const int64_t maxTicks = cl.maxTicks.value_or(INT64_MAX);
    int64_t ticks = 0;
    while (g.Scene == SceneMatch && ticks < maxTicks) {
        match::UpdateSeats(g.match);
        ++ticks;
    }
    if (!cl.record.empty() && g.Scene == SceneMatch) {
        // Stopped by --max-ticks: what the match pressed so far still reaches the file.
        records::FlushReplayEvents(g.Recorder);
    }
    WriteSummary(g, ticks, seed, true, out);
    return 0;
}

int RunHeadlessNetworkMatch(GameWindow& window, const CommandLine& cl, std::ostream& out,
                            std::ostream& err) {
    Game& g = window.g;
    if (cl.matchPlayers[1] != records::NetworkName) {
        err << "tessarok: across the network seat 1 is " << records::NetworkName << "\n";
        return 2;
    }
    if (!SeatPlayer(g, 0, cl.matchPlayers[0], err) || !SeatPlayer(g, 1, "idle", err)) return 2;
    g.match.Seats[1].Name = records::NetworkName;  // the joiner's session renames it to the host
    const uint32_t seed = ApplyMatchSettings(g, cl);
    if (const std::optional<int> failed = MeetPeer(window, err)) return *failed;
    int64_t ticks = 0;
    if (ReadyUp(window)) ticks = PlayNetworkMatch(window, cl.maxTicks.value_or(INT64_MAX));
    ReportTraffic(g, ticks);
    WriteSummary(g, ticks, seed, true, out);
    return g.match.WinnerSeat >= 0 || ticks >= cl.maxTicks.value_or(INT64_MAX) ? 0 : 1;
}

int RunHeadlessReplay(GameWindow& window, const CommandLine& cl, std::ostream& out,
                      std::ostream& err) {
    Game& g = window.g;
    // The file keeps only the bugs option; the other rule options are the viewer's, as in the
    // game, so a replay matches its match when both run with the same --options.
    g.match.OptionFlags = cl.options.value_or(0xB6 & ~match::OptionReplay);
    const std::string message = PlayReplayFile(g, cl.replay);
    if (!message.empty()) {
        err << "tessarok: " << message << "\n";
        return 1;
    }
    FinishMatchIntro(g);
    const int64_t maxTicks = cl.maxTicks.value_or(INT64_MAX);
    int64_t ticks = 0;
    while (ticks < maxTicks) {
        // Nobody watches a headless replay: a recorded pause or quit question is answered at once
        // with a resume, as a viewer would; the recorded ticks go on unchanged.
        if (g.Scene == ScenePause || g.Scene == SceneQuitQuestion) g.Scene = SceneMatch;
        if (g.Scene != SceneMatch) break;
        MatchTick(g);
        ++ticks;
    }
    WriteSummary(g, ticks, g.Playback.seed, false, out);
    return 0;
}

}  // namespace shell

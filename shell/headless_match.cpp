#include "shell/headless_match.h"

#include <ostream>

#include "match/flow.h"
#include "match/motion.h"
#include "shell/scenes.h"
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

}  // namespace

int RunHeadlessMatch(TForm1& form, const CommandLine& cl, std::ostream& out, std::ostream& err) {
    Game& g = form.g;
    for (int seat = 0; seat < 2; ++seat)
        if (!SeatPlayer(g, seat, cl.matchPlayers[seat], err)) return 2;
    if (cl.seed) g.random.RandSeed = *cl.seed;
    const uint32_t seed = g.random.RandSeed;
    g.match.InitialLives = cl.lives.value_or(3);
    // Headless matches record nothing unless asked to.
    g.match.OptionFlags = cl.options.value_or(0xB6 & ~match::OptionReplay);

    g.Scene = SceneMatch;
    match::StartMatch(g.match);
    const int64_t maxTicks = cl.maxTicks.value_or(INT64_MAX);
    int64_t ticks = 0;
    while (g.Scene == SceneMatch && ticks < maxTicks) {
        match::UpdateSeats(g.match);
        ++ticks;
    }
    const bool gameSet = g.match.WinnerSeat >= 0;
    out << "{\"ticks\":" << ticks << ",\"game_set\":" << (gameSet ? "true" : "false")
        << ",\"winner\":" << (gameSet ? g.match.WinnerSeat : -1)
        << ",\"loser\":" << (gameSet ? g.match.LoserSeat : -1) << ",\"seed\":" << seed
        << ",\"seats\":" << SeatsJson(g.match) << "}\n";
    return 0;
}

}  // namespace shell

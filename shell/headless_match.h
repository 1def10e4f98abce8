#pragma once
#include <iosfwd>
#include <string>

#include "shell/command_line.h"
#include "shell/game_window.h"

namespace shell {

constexpr int MaxIntroFrames = 1000;  // the intro takes 166; a bound so nothing can hang here

// Runs the match intro's remaining frames at once.
void FinishMatchIntro(Game& g);
// Starts a match as the main menu does and plays its intro through unseen.
void StartHeadlessMatch(Game& g);

// `--headless --match P0 P1`: starts a match as the main menu does (its intro unseen), runs
// ticks until game set or --max-ticks, and writes the JSON summary. Returns the exit code.
int RunHeadlessMatch(GameWindow& window, const CommandLine& cl, std::ostream& out,
                     std::ostream& err);

// `--headless --match duvorN ruZEV` with --host or --join: seat 0 played here by the computer,
// seat 1 by the machine across the session; a whole network match, unpaced, then the summary.
// Exit code 2 when the session cannot open or nobody joins within 30 s, 1 when the peer is lost
// before game set.
int RunHeadlessNetworkMatch(GameWindow& window, const CommandLine& cl, std::ostream& out,
                            std::ostream& err);

// Seats the players of --match (and of a script's match command); false with a message when a
// player is unknown.
bool SeatHeadlessPlayers(Game& g, const std::string& player0, const std::string& player1,
                         std::ostream& err);

// `--headless --replay FILE`: plays the file to its match's end (or --max-ticks) and writes the
// same JSON summary as a match. Returns 1 with the game's message when the file cannot be played.
int RunHeadlessReplay(GameWindow& window, const CommandLine& cl, std::ostream& out,
                      std::ostream& err);

}  // namespace shell

#pragma once
#include <cstdint>

namespace shell {

struct Game;

enum class RankingPage : uint8_t { List, Table };

// "テサロクランキング": every registered player by overall win rate (the list), and the table of
// each one's win rate against every other ("勝率表"). Every record passes through seat 0
// while the table is built; the seat keeps its own name.
void OpenRanking(Game& g);
// Left and right turn the page; Space, Enter or Escape go back to the main menu.
void RankingKeys(Game& g, uint16_t key);
// Every frame: the shown page's tab pulses and the title is written.
void RankingFrame(Game& g);

}  // namespace shell

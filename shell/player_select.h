#pragma once
#include <cstdint>
#include <string_view>

#include "shell/game.h"

namespace shell {

// The label player selection shows beside a name, from the wins and losses among the record's
// last hundred matches.
std::string_view StrengthCaption(int wins, int losses);

// "プレイヤーセレクト": both seats choose a name from the roster at the same time.
void OpenPlayerSelection(Game& g);
void PlayerSelectKey(Game& g, uint16_t key);

// The number of used roster slots (they are contiguous from slot 0).
int RosterCount(const records::PlayerRoster& roster);

}  // namespace shell

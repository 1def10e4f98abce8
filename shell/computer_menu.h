#pragma once
#include <cstdint>

#include "shell/game.h"

namespace shell {

// "たこ・メニュー": the strength of every computer-played seat, chosen by that seat's column.
// Strength 2 appears once unlocked, strength 3 once it is unlocked too.
void OpenComputerMenu(Game& g);
void ComputerMenuKey(Game& g, uint16_t key);

}  // namespace shell

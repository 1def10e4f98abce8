#pragma once
#include <cstdint>

#include "shell/game.h"

namespace shell {

// "オプション": twelve items in two columns, each setting shown by the caption of its value.
void OpenOptions(Game& g);
void OptionsKey(Game& g, uint16_t key);

}  // namespace shell

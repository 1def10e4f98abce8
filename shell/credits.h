#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include "shell/game.h"

namespace shell {

extern const std::array<std::string_view, 6> CreditLines;

// "クレジット": drawn whole once (and again after a display-mode switch), then only the pulsing
// "戻る" bar changes.
void OpenCredits(Game& g);
void DrawCreditsScreen(Game& g);
void CreditsFrame(Game& g);
void CreditsKey(Game& g, uint16_t key);

}  // namespace shell

#pragma once
#include <cstdint>

#include "platform/surface.h"
#include "shell/game.h"

namespace shell {

// Sets up the main menu with its cursor on the given item, drawn once onto target, with the menu
// music; the scene becomes the main menu.
void SetUpMainMenu(Game& g, platform::Surface& target, int cursor);
void DrawMainMenu(Game& g);
void MainMenuKey(Game& g, uint16_t key);

// Player selection for both seats, entered from the title.
void OpenPlayerSelection(Game& g);

}  // namespace shell

#pragma once
#include "shell/game.h"

namespace shell {

// Allocated when the title is left and after every wipe: the wipe's tile count back at 0, one
// draw for entry 194 and 100 in entry 195.
void PrepareScreenState(Game& g);

// Draws the main menu onto a hidden surface and reveals it tile by tile (scene 8).
void ReturnToMainMenu(Game& g);

// One frame of the wipe: six random tiles not yet shown, in 32 drawn frames in all.
void WipeStep(Game& g);

}  // namespace shell

#pragma once
#include <array>
#include <cstdint>

namespace shell {

struct Game;

// The way back to the main menu (scene 8): the menu is drawn once onto a hidden surface, then
// revealed in 40-pixel tiles picked at random, six a frame.
constexpr int WipeTiles = 192;  // 16 columns × 12 rows

struct MenuWipe {
    std::array<bool, WipeTiles> shown{};
    int32_t shownCount = 0;
    bool finished = false;
};

// Leaving the title and finishing a wipe each spend one number of the game generator that
// nothing reads. The draw stays: every later number, the next match's pieces among them, follows
// from it.
void SpendWipeDraw(Game& g);

// Draws the main menu onto the hidden surface and starts the wipe.
void ReturnToMainMenu(Game& g);

// One frame of the wipe: six random tiles not yet shown, in 32 drawn frames in all.
void RevealMenuTiles(Game& g);

}  // namespace shell

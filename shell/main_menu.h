#pragma once
#include <cstdint>

#include "shell/game.h"

namespace shell {

// The main menu's items, in order.
enum MainMenuItem : int {
    ItemPlayerSelect = 0,
    ItemRecords = 1,
    ItemRanking = 2,
    ItemStartMatch = 3,
    ItemPlayerManagement = 4,
    ItemOptions = 5,
    ItemQuit = 6,
};

// Seven items would start at 270 − round(3.5) × 50 = 70, under the 24-point title; the rows
// start lower, so that the title and the message line (y 100, 22 pixels high) stand clear of the
// first bar.
constexpr int MainMenuTopY = 130;

// "テサロク・メニュー" with its cursor on the item the player came back from; with music the menu
// tune starts over. The scene becomes the main menu.
void OpenMainMenu(Game& g, int cursor, bool withMusic);
void MainMenuKey(Game& g, uint16_t key);

// "試合開始": the match begins.
void BeginMatch(Game& g);

// "テサロクや～めた" and Escape in the main menu.
void EndProgram(Game& g);

}  // namespace shell

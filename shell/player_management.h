#pragma once
#include <cstdint>
#include <string>

#include "shell/game.h"

namespace shell {

// "プレイヤーの登録、削除": register a name, delete one, or go back. The roster is saved whenever
// these screens are left.
void OpenPlayerManagement(Game& g);
void ManagementMenuKey(Game& g, uint16_t key);
void DeleteListKey(Game& g, uint16_t key);
// The name entry's frame: title, message line and the name box over the menu background.
void NameEntryFrame(Game& g);

// What the name box does with a key while it is shown; every key is consumed by it.
void NameBoxKey(Game& g, uint16_t key);
// Typed text for the shown name box: its printable characters that Shift-JIS holds, kept while
// the name fits in ten Shift-JIS bytes.
void NameBoxText(TNameBox& box, const std::string& utf8);

}  // namespace shell

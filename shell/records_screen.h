#pragma once
#include <cstdint>

#include "shell/game.h"

namespace shell {

// "対戦成績": the two seated players side by side, over the matches they played against each
// other (page 0) or over each one's own recent matches (page 1, "個人成績"). A seat without a name
// is shown, and stays, as NoNAME1 or NoNAME2.
void OpenRecords(Game& g);
// Left and right turn the page; Space, Enter or Escape go back to the main menu.
void RecordsKeys(Game& g, uint16_t key);
// Every frame: the shown page's tab pulses.
void RecordsFrame(Game& g);

}  // namespace shell

#pragma once
#include <cstdint>

#include "shell/game.h"

namespace shell {

// Space reached seat 0: the pause picture "Escape.bmp" if we ship one, else the word "Pause".
void ShowPausePicture(Game& g);
// Back to the running match from the pause picture or the quit question.
void ResumeMatch(Game& g);

void PauseKey(Game& g, uint16_t key);
void QuitQuestionKey(Game& g, uint16_t key);
void ResultKey(Game& g, uint16_t key);

}  // namespace shell

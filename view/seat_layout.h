#pragma once
#include "match/match.h"
#include "view/screen.h"

namespace view {

// Sets both seats' screen anchors from the screen-arrangement option. Called at the start of
// every match, after the rules have reset the seats and the names are known.
void ApplySeatLayout(match::Match& match, Screen& screen);

}  // namespace view

#pragma once
#include <string>
#include <vector>

#include "match/match.h"

namespace view {

// The eight result lines: three statistics drawn at random, each as seat 0's line then seat 1's,
// then seat 0's title and seat 1's title. Draws from the game generator.
std::vector<std::string> BuildStatistics(match::Match& match, double elapsedSeconds);

}  // namespace view

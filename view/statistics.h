#pragma once
#include <array>
#include <string>
#include <vector>

#include "match/match.h"

namespace view {

// The eight result lines: three statistics drawn at random, each as seat 0's line then seat 1's,
// then seat 0's title and seat 1's title. Draws from the game generator.
std::vector<std::string> BuildStatistics(match::Match& match, double elapsedSeconds);

// Every statistics line each seat could show, in the table's order, both lists in step: a line
// the winner has nothing to show for is left out of both.
std::array<std::vector<std::string>, 2> StatisticLines(const match::Match& match);

}  // namespace view

#pragma once
#include <string>

#include "match/match.h"

namespace view {

// The title (称号) each player earns at the end of a match, from the match's counters. The first
// row of the table whose condition holds gives it. elapsedSeconds is the match's length.
std::string WinnerTitle(const match::Match& match, double elapsedSeconds);
std::string LoserTitle(const match::Match& match);

}  // namespace view

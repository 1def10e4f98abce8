#pragma once
#include <string>

#include "match/match.h"

namespace shell {

// The JSON array of both seats' summaries, as headless runs print it.
std::string SeatsJson(const match::Match& match);

}  // namespace shell

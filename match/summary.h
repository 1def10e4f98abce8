#pragma once
#include <string>

#include "match/match.h"

namespace match {

// One seat's end-of-match figures as a JSON object, for headless runs and their golden files:
// {"name":…,"computer":…,"level":…,"lives":…,"score":…,"lines_left":…,"items":…,"kills":…,
//  "self_kills":…,"lives_gained":…,"four_line_clears":…,"three_line_clears":…,"deaths":…,
//  "clears":…,"explosions":…,"forced_drops":…,"keystrokes":…,"drawn":[[kind,rot],…]}
std::string SeatSummaryJson(const Match& match, int seat);

// A string as a JSON string literal, quotes included. UTF-8 passes through unchanged.
std::string JsonString(const std::string& text);

}  // namespace match

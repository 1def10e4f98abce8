#pragma once
#include <string>

#include "match/match.h"
#include "platform/session.h"

namespace shell {

// The JSON array of both seats' summaries, as headless runs print it.
std::string SeatsJson(const match::Match& match);

// {"name":"S","players":["A","B"]}, local player first, or null when no session is open.
std::string SessionJson(const platform::Session* session);

}  // namespace shell

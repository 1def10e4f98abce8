#pragma once
#include <vector>

#include "records/replay_file.h"

// Every event the reader has left, in file order.
inline std::vector<records::ReplayEvent> TakeAllEvents(records::ReplayEventReader& events) {
    std::vector<records::ReplayEvent> all;
    for (; !events.Empty(); events.Pop()) all.push_back(events.Front());
    return all;
}

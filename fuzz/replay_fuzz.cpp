// libFuzzer target for the replay reader: any bytes give a status, a header a match can start
// from, and only whole events, never a read past the end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "match/initial_lives.h"
#include "records/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    records::ReplayFileContents file = records::ReadReplayFile({data, data + size});
    size_t events = 0;
    for (; !file.events.Empty(); file.events.Pop()) ++events;
    if (file.status == records::ReplayReadStatus::Ok) {
        if (size < records::ReplayHeaderSize) std::abort();
        if (events != (size - records::ReplayHeaderSize) / records::ReplayEventSize) std::abort();
        if (!match::IsValidInitialLives(file.header.initialLives)) std::abort();
    } else if (events != 0 || records::ReplayRefusalMessage(file).empty()) {
        std::abort();
    }
    return 0;
}

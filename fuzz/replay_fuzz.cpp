// libFuzzer target for the replay reader: any bytes give a status and only whole events, never a
// read past the end. Not part of ./check; built with clang:
//   CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DTESSAROK_FUZZ=ON -DTESSAROK_SANITIZE=ON
//   cmake --build build-fuzz --target replay_fuzz
//   build-fuzz/replay_fuzz -max_total_time=60 tests/golden
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "records/replay_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const records::ReplayFileContents file = records::ReadReplayFile(bytes);
    if (file.status == records::ReplayReadStatus::Ok) {
        // Every whole event after the header is read, and nothing more.
        if (size < records::ReplayHeaderSize) std::abort();
        if (file.events.size() != (size - records::ReplayHeaderSize) / records::ReplayEventSize)
            std::abort();
    } else if (!file.events.empty() || records::ReplayRefusalMessage(file).empty()) {
        std::abort();
    }
    return 0;
}

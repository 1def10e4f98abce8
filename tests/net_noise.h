#pragma once
// What a hostile peer sends: messages of any code from −1 to 23 (the unknown ones included), most
// at their code's size, the rest (and every code without a size) truncated or overlong, all filled
// with noise.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "net/match_messages.h"
#include "platform/random.h"

// largest bounds the sizes that are not a code's own; below 4 bytes no session carries a message.
inline std::vector<uint8_t> NoiseMessage(platform::RandomGenerator& noise, size_t largest = 340) {
    const int32_t code = static_cast<int32_t>(noise.Random(25)) - 1;
    size_t size = net::MessageSize(code);
    if (size == 0 || noise.Random(8) == 0) size = noise.Random(static_cast<int32_t>(largest));
    std::vector<uint8_t> bytes(std::max<size_t>(size, 4));
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(noise.Random(256));
    for (int k = 0; k < 4; ++k) bytes[k] = static_cast<uint8_t>(code >> (8 * k));
    return bytes;
}

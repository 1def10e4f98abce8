#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

// The code points of a UTF-8 string; nullopt for malformed input (stray continuation bytes,
// truncated or overlong sequences, surrogates, values above U+10FFFF).
std::optional<std::vector<uint32_t>> DecodeUtf8(std::string_view text);

}  // namespace platform

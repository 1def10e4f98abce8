#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

constexpr int kSampleRate = 22050;

// Saves 16-bit mono samples at kSampleRate as a PCM wave file.
void WriteWav(const std::string& path, const std::vector<int16_t>& samples);

}  // namespace assets

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Sound {
    std::string name;  // the file is Sounds/<name>.wav
    std::vector<int16_t> samples;
};

// All 28 sound effects and loops, in the order the game loads them.
std::vector<Sound> MakeSounds();

}  // namespace assets

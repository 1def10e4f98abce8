#pragma once
#include <string>

namespace platform {

// The font file that stands for one of the game's face names, found through fontconfig; empty
// when this machine has no Japanese face at all.
std::string FontFileForFace(const std::string& faceName);

}  // namespace platform

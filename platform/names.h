#pragma once
#include <string_view>

namespace platform {

// Item names (images, sounds) and file names are matched the way the game's original file
// system did: ASCII letters without regard to case, every other byte exactly.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace platform

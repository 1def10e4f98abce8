#pragma once
#include <string_view>

namespace platform {

// Item names (images, sounds) and file names are matched as a case-insensitive file system
// matches them: ASCII letters without regard to case, every other byte exactly.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

}  // namespace platform

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace view {

// The text cut into lines of at most `width` pixels in the canvas's font, character by character
// (Japanese has no spaces to break at), at most maxLines of them; text that does not fit ends the
// last line with "…".
std::vector<std::string> WrapText(platform::Canvas& canvas, std::string_view text, int width,
                                  size_t maxLines);

}  // namespace view

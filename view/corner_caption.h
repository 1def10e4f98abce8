#pragma once
#include <string_view>

#include "view/screen.h"

namespace view {

// A short line in the top right corner of the match screen, above both arrangements' panels and
// clear of the wells: replay playback shows its speed there. Written every drawn frame over what
// lay under it, so its smoothed edges never thicken and a shorter line leaves nothing behind.
void DrawCornerCaption(Screen& screen, std::string_view caption);

}  // namespace view

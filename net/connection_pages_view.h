#pragma once
#include <cstdint>
#include <string>

#include "net/connection_pages.h"
#include "view/screen.h"

namespace net {

// The connection pages in the menus' own look: the menu background, white Mincho text, black
// boxes and bars, the focus on a pulsing green bar. ticks drives the pulse and the caret; the
// option bits say whether the background picture is shown.
void DrawConnectionPages(view::Screen& screen, uint8_t optionFlags, const ConnectionPages& pages,
                         int64_t ticks);

// A lobby's connection under way: the dialogue's title and one line.
void DrawConnectingNotice(view::Screen& screen, uint8_t optionFlags, const std::string& line);

}  // namespace net

#pragma once
#include <string>
#include <string_view>

#include "platform/text.h"
#include "shell/game.h"

namespace shell {

// Writes the text with its middle on x = centreX, its top at y.
void TextCentred(platform::Canvas& canvas, std::string_view text, int centreX, int y);

// The two tabs under the records and ranking pages: the shown page's tab pulses in the menu bar's
// colour, the other stays black; their names are written over them at size 14.
void DrawScreenTabs(Game& g, int markedTab, std::string_view firstName,
                    std::string_view secondName);

}  // namespace shell

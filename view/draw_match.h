#pragma once
#include <cstdint>
#include <string_view>

#include "match/match.h"
#include "view/screen.h"

// The match screen, drawn incrementally: the rules raise redraw requests in the match's
// TDrawInfo, and once per frame with at least one tick these serve them in a fixed order.
namespace view {

// Both seats' requests, then a flip. With the display unable to draw, nothing is served and every
// request waits for the next frame. `scene` is the current scene byte (it picks the message); a
// corner caption, when given, stands in the top right corner.
void DrawMatchScene(Screen& screen, match::Match& match, uint8_t scene,
                    std::string_view cornerCaption = {});

// One seat's requests, the score and the scene message.
void DrawSeat(Screen& screen, match::Match& match, int seat, uint8_t scene);

// Rebuilds the whole match screen from the seat state and re-queues both pieces.
void FullRedraw(Screen& screen, match::Match& match);

}  // namespace view

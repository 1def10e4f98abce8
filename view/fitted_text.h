#pragma once
#include <string_view>

#include "platform/text.h"

namespace view {

// Names may be as long as the name box allows (ten bytes: "WWWWWWWWWW", five full-width
// characters), which is wider than some places they are written in. There the face is shrunk a
// point at a time until the text fits its room; a text that fits keeps its size, so nothing
// changes for it. Unreadable text over other text would be a wrong result, not a style.
struct FittedText {
    platform::Font font;  // the canvas's font, at the size that fits
    int width = 0;        // of the text in that font
    int dy = 0;           // moves the smaller text down to the middle of the full-size line
};

// The font for a text of at most `room` pixels, from the canvas's font down to MinFittedSize.
FittedText FitText(platform::Canvas& canvas, std::string_view text, int room);

// Writes the text with its left edge at x, in the given fitting.
void TextOutFitted(platform::Canvas& canvas, int x, int y, std::string_view text,
                   const FittedText& fitted);

constexpr int MinFittedSize = 6;

}  // namespace view

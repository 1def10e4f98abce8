/*
 * Shrinks a text's font a point at a time until it fits its room or reaches MinFittedSize, then
 * restores the canvas font; TextOutFitted swaps the fitted font in only for the write.
 */
#include "view/fitted_text.h"

namespace view {

FittedText FitText(platform::Canvas& canvas, std::string_view text, int room) {
    const platform::Font full = canvas.font;
    const int fullHeight = canvas.TextHeight(text);
    FittedText fitted{full, canvas.TextWidth(text), 0};
    while (fitted.width > room && canvas.font.Size > MinFittedSize) {
        --canvas.font.Size;
        fitted.width = canvas.TextWidth(text);
    }
    fitted.font = canvas.font;
    // Example: a full height of 16 and a fitted height of 12 give a dy of 2, which centres the
    // smaller line.
    fitted.dy = (fullHeight - canvas.TextHeight(text)) / 2;
    canvas.font = full;
    return fitted;
}

void TextOutFitted(platform::Canvas& canvas, int x, int y, std::string_view text,
                   const FittedText& fitted) {
    const platform::Font full = canvas.font;
    canvas.font = fitted.font;
    canvas.TextOut(x, y + fitted.dy, text);
    canvas.font = full;
}

}  // namespace view

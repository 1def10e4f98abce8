/*
 * Runs view::FitText over a table of texts, font sizes and widths of room, and checks the result
 * against the canvas's own measurement. A text that already fits keeps its size with no vertical
 * shift. Otherwise the result is the largest size that fits, unless only view::MinFittedSize is
 * left.
 */
#include <gtest/gtest.h>

#include "platform/text.h"
#include "view/fitted_text.h"

// The widest names the ten-byte name box allows.
TEST(FitText, ShrinksOnlyWhatIsTooWideAndThenAsLittleAsPossible) {
    platform::TextRenderer text;
    ASSERT_TRUE(text.Available());
    platform::Surface surface(8, 8);
    platform::Canvas canvas(surface, text);
    struct Case {
        const char* text;
        int size, room;
    } cases[] = {
        {"GUEST", 16, 110},      {"WWWWWWWWWW", 16, 110},
        {"ＷＷＷＷＷ", 16, 102}, {"Loser WWWWWWWWWW", 24, 270},
        {"WWWWW", 12, 64},       {"WWWWWWWWWW", 16, 1},
    };
    for (const Case& c : cases) {
        canvas.font.Size = c.size;
        const int fullWidth = canvas.TextWidth(c.text);
        const view::FittedText fitted = view::FitText(canvas, c.text, c.room);
        EXPECT_EQ(canvas.font.Size, c.size) << c.text;  // the canvas keeps its own font
        EXPECT_EQ(fitted.font.Name, canvas.font.Name);
        // The canvas is switched to the fitted size so that TextWidth measures the text at the
        // size FitText chose; the next case sets its own size first.
        canvas.font.Size = fitted.font.Size;
        EXPECT_EQ(fitted.width, canvas.TextWidth(c.text)) << c.text;
        if (fullWidth <= c.room) {
            EXPECT_EQ(fitted.font.Size, c.size) << c.text;
            EXPECT_EQ(fitted.dy, 0) << c.text;
        } else if (fitted.font.Size > view::MinFittedSize) {
            EXPECT_LE(fitted.width, c.room) << c.text;
            // Measuring at one point above the fitted size shows that the chosen size is the
            // largest one that fits the room.
            canvas.font.Size = fitted.font.Size + 1;
            EXPECT_GT(canvas.TextWidth(c.text), c.room) << c.text << ": one point larger fits";
            EXPECT_GT(fitted.dy, 0) << c.text;  // the smaller letters keep to the line's middle
        } else {
            EXPECT_EQ(c.room, 1) << c.text;  // only an impossible room reaches the floor
        }
    }
}

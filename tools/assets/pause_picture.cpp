/*
 * Paints the 640×480 pause screen in layers: a night gradient with a central glow and stars, a
 * smoked panel, then three centred words of bevelled bricks (the pause bars, PAUSE, and SPACE
 * beneath it), and finally a dither of the whole picture to 16-bit colour. Order matters, because
 * each step paints over the previous one; the stars' keep-out box equals the panel, so no star
 * shows through it.
 */
#include "pause_picture.h"

#include "paint.h"
#include "pixel_art.h"

namespace assets {

namespace {

constexpr int kWidth = 640, kHeight = 480;

// clang-format off
// Five-by-seven capitals, one '#' a brick.
const PixelMap kP = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
const PixelMap kA = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
const PixelMap kU = {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
const PixelMap kS = {".####", "#....", "#....", ".###.", "....#", "....#", "####."};
const PixelMap kE = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
const PixelMap kC = {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."};
// The pause sign: two upright bars.
const PixelMap kBars = {"##.##", "##.##", "##.##", "##.##", "##.##"};
// clang-format on

// A word of brick capitals, each row of bricks shading from `top` to `foot`.
void BrickWord(Image& image, int x, int y, int brick, const std::vector<const PixelMap*>& word,
               Rgb top, Rgb foot) {
    for (const PixelMap* glyph : word) {
        const int rows = int(glyph->size());
        for (int row = 0; row < rows; ++row) {
            // A one-row glyph takes the top colour, which avoids dividing by zero.
            const Rgb colour = Mix(top, foot, rows > 1 ? double(row) / (rows - 1) : 0);
            for (int col = 0; col < int((*glyph)[row].size()); ++col)
                if ((*glyph)[row][col] == '#')
                    BevelledBlock(image, x + col * brick, y + row * brick, brick, colour, 1.0);
        }
        // The next glyph starts one gap brick after this one; the width is read from row 0.
        x += (int((*glyph)[0].size()) + 1) * brick;
    }
}

int WordWidth(const std::vector<const PixelMap*>& word, int brick) {
    // Starting at −1 leaves out the gap after the last glyph: PAUSE at brick 12 spans 5 × 6 − 1 =
    // 29 bricks, or 348 pixels, so it starts at x = 146.
    int bricks = -1;
    for (const PixelMap* glyph : word) bricks += int((*glyph)[0].size()) + 1;
    return bricks * brick;
}

void CentredWord(Image& image, int y, int brick, const std::vector<const PixelMap*>& word, Rgb top,
                 Rgb foot) {
    BrickWord(image, (kWidth - WordWidth(word, brick)) / 2, y, brick, word, top, foot);
}

}  // namespace

Image MakePausePicture() {
    Image image(kWidth, kHeight);
    VerticalGradient(image, {{0, {10, 8, 36}}, {0.6, {28, 16, 66}}, {1, {52, 20, 72}}});
    Glow(image, 320, 230, 330, {70, 56, 140}, 0.40);
    Stars(image, 220, 61, 0.55, {120, 90, 520, 400});
    Panel(image, {120, 90, 520, 400}, {8, 6, 24}, 0.55, {170, 160, 235});
    // The stack fits inside the panel's y range of 90 to 400: the bars cover 120 to 190, PAUSE 220
    // to 304, and SPACE 330 to 372.
    CentredWord(image, 120, 14, {&kBars}, {130, 220, 255}, {40, 120, 220});
    CentredWord(image, 220, 12, {&kP, &kA, &kU, &kS, &kE}, {255, 238, 130}, {238, 112, 24});
    // "SPACE" under it: the key that goes on with the match.
    CentredWord(image, 330, 6, {&kS, &kP, &kA, &kC, &kE}, {220, 220, 240}, {150, 150, 190});
    // Dithering runs last so that it rounds the final colours.
    DitherTo16Bit(image);
    return image;
}

}  // namespace assets

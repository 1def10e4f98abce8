#include "logo.h"

#include <vector>

#include "pixel_art.h"

namespace assets {

namespace {

constexpr int kWidth = 480, kHeight = 80;
constexpr int kBrick = 8;     // every stroke of the lettering is a row of 8×8 bricks
constexpr int kBaseTop = 18;  // top of the lower-case letters' ascender line
constexpr int kOutline = 2;   // dark rim around the lettering, in pixels
constexpr int kDepth = 4;     // the bricks stand out of the picture this many pixels
constexpr int kShadowOffset = 3;

// clang-format off
const PixelMap kT = {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
const PixelMap kE = {".....", ".....", ".###.", "#...#", "#####", "#....", ".####"};
const PixelMap kS = {".....", ".....", ".####", "#....", ".###.", "....#", "####."};
const PixelMap kA = {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"};
const PixelMap kR = {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."};
const PixelMap kO = {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."};
const PixelMap kK = {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."};

// The X stands two bricks taller than the word, its foot on the same line.
const PixelMap kX = {
    "#.....#",
    "##...##",
    ".##.##.",
    "..###..",
    "...#...",
    "..###..",
    ".##.##.",
    "##...##",
    "#.....#",
};

const PixelMap kBrickMap = {
    "hhhhhhhm",
    "hWllllmd",
    "hlmmmmds",
    "hlmmmmds",
    "hlmmmmds",
    "hlmmmmds",
    "hmddddds",
    "mdssssss",
};
// clang-format on

struct Letter {
    const PixelMap* glyph;
    int x, y;       // top-left, in pixels
    Rgb top, foot;  // colours of the highest and the lowest brick row
};

std::vector<Letter> Layout() {
    constexpr Rgb kGoldTop{255, 238, 130}, kGoldFoot{238, 112, 24};
    constexpr Rgb kRedTop{255, 120, 96}, kRedFoot{196, 24, 84};
    const std::vector<const PixelMap*> word = {&kT, &kE, &kS, &kS, &kA, &kR, &kO, &kK};
    constexpr int kWordBricks = 8 * 5 + 7 + 2 + 7;  // eight letters, their gaps, a space, the X
    int x = (kWidth - kWordBricks * kBrick) / 2;
    std::vector<Letter> letters;
    for (const PixelMap* glyph : word) {
        letters.push_back({glyph, x, kBaseTop, kGoldTop, kGoldFoot});
        x += 6 * kBrick;
    }
    letters.push_back({&kX, x + kBrick, kBaseTop - 2 * kBrick, kRedTop, kRedFoot});
    return letters;
}

void PaintLetter(Image& image, const Letter& letter) {
    const int rows = int(letter.glyph->size());
    for (int row = 0; row < rows; ++row) {
        const Rgb base = Mix(letter.top, letter.foot, double(row) / (rows - 1));
        for (int col = 0; col < int((*letter.glyph)[row].size()); ++col) {
            if ((*letter.glyph)[row][col] != '#') continue;
            Paint(image, letter.x + col * kBrick, letter.y + row * kBrick, kBrickMap,
                  BevelRamp(base));
        }
    }
}

// Colours every see-through pixel within `reach` of the lettering, shifted by (dx, dy).
void Surround(Image& image, const Image& shape, int reach, int dx, int dy, Rgb colour) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!(image.At(x, y) == kBlack)) continue;
            bool near = false;
            for (int v = -reach; v <= reach && !near; ++v) {
                for (int u = -reach; u <= reach && !near; ++u) {
                    const int sx = x - dx + u, sy = y - dy + v;
                    near = shape.Inside(sx, sy) && !(shape.At(sx, sy) == kBlack);
                }
            }
            if (near) image.At(x, y) = colour;
        }
    }
}

// The sides of the raised bricks, seen from above left: the lettering's own colour, darkened.
void Extrude(Image& image, const Image& letters) {
    for (int d = kDepth; d >= 1; --d) {
        const double shade = 0.30 + 0.05 * (kDepth - d);
        for (int y = kHeight - 1; y >= d; --y) {
            for (int x = kWidth - 1; x >= d; --x) {
                const Rgb face = letters.At(x - d, y - d);
                if (image.At(x, y) == kBlack && !(face == kBlack))
                    image.At(x, y) = Scale(face, shade);
            }
        }
    }
}

}  // namespace

Image MakeLogo() {
    Image letters(kWidth, kHeight, kBlack);
    for (const Letter& letter : Layout()) PaintLetter(letters, letter);
    Image logo = letters;
    Extrude(logo, letters);
    Image raised = logo;
    Surround(logo, raised, kOutline, 0, 0, {34, 22, 64});
    Image rimmed = logo;
    Surround(logo, rimmed, 0, kShadowOffset, kShadowOffset, {16, 10, 30});
    return logo;
}

}  // namespace assets

#include "backgrounds.h"

#include <cmath>

#include "dice.h"
#include "paint.h"
#include "pixel_art.h"

namespace assets {

namespace {

constexpr int kWidth = 640, kHeight = 480;

// HUD text is yellow; the panels behind it are dark and cool so it stands out.
constexpr Rgb kPanelTint{8, 10, 26};
constexpr Rgb kPanelRim{150, 170, 230};

// The colours of the seven pieces, for the block motifs in the pictures.
const Palette kPieceColours = {{'O', {236, 196, 38}}, {'I', {40, 196, 220}}, {'J', {58, 96, 224}},
                               {'S', {60, 186, 72}},  {'Z', {220, 52, 52}},  {'T', {160, 72, 204}},
                               {'L', {240, 130, 30}}};

// Pieces drawn as a map of cells, one letter per cell.
void BlockMap(Image& image, int x0, int y0, int cell, const PixelMap& map, double brightness,
              double opacity) {
    for (int row = 0; row < int(map.size()); ++row) {
        for (int col = 0; col < int(map[row].size()); ++col) {
            const auto colour = kPieceColours.find(map[row][col]);
            if (colour == kPieceColours.end()) continue;
            BevelledBlock(image, x0 + col * cell, y0 + row * cell, cell,
                          Scale(colour->second, brightness), opacity);
        }
    }
}

// Faint pieces scattered over a picture, as if drifting down behind glass.
void DriftingPieces(Image& image, uint32_t seed, int count, int cell, double opacity) {
    // clang-format off
    static const std::vector<PixelMap> kShapes = {
        {"OO", "OO"}, {"IIII"}, {"J..", "JJJ"}, {".SS", "SS."},
        {"ZZ.", ".ZZ"}, {".T.", "TTT"}, {"..L", "LLL"},
    };
    // clang-format on
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        const PixelMap& shape = kShapes[size_t(dice.Below(int(kShapes.size())))];
        const int x = dice.Below(kWidth) - cell, y = dice.Below(kHeight) - cell;
        BlockMap(image, x, y, cell, shape, 0.8, opacity * (0.5 + 0.5 * dice.Unit()));
    }
}

// Soft diagonal bands of light, like a sheen on lacquer.
void Sheen(Image& image, double period, Rgb light, double strength) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double s = std::sin((x + y * 0.6) * 2 * M_PI / period);
            image.Blend(x, y, light, strength * s * s * s * s);
        }
    }
}

Image Menu() {
    Image image(kWidth, kHeight);
    VerticalGradient(image, {{0, {18, 14, 58}}, {0.55, {40, 22, 86}}, {1, {70, 28, 96}}});
    Sheen(image, 260, {120, 90, 200}, 0.10);
    DriftingPieces(image, 11, 26, 20, 0.16);
    Glow(image, 320, 40, 360, {70, 60, 140}, 0.35);
    Stars(image, 140, 12, 0.5);
    return image;
}

// The match screen behind arrangement 1: wells at x 110 and 338, the HUD on both sides.
Image MatchArrangement1() {
    Image image(kWidth, kHeight);
    VerticalGradient(image, {{0, {12, 20, 52}}, {1, {26, 12, 48}}});
    Sheen(image, 180, {60, 90, 170}, 0.12);
    DriftingPieces(image, 21, 30, 16, 0.14);
    Stars(image, 120, 22, 0.4);
    Panel(image, {4, 20, 106, 462}, kPanelTint, 0.72, kPanelRim);
    Panel(image, {534, 20, 636, 462}, kPanelTint, 0.72, kPanelRim);
    Panel(image, {112, 22, 528, 48}, kPanelTint, 0.62, kPanelRim);
    Panel(image, {306, 54, 334, 446}, kPanelTint, 0.45, kPanelRim);
    return image;
}

// The match screen behind arrangement 2: wells at the edges, the HUD in the middle.
Image MatchArrangement2() {
    Image image(kWidth, kHeight);
    VerticalGradient(image, {{0, {8, 34, 44}}, {1, {10, 18, 40}}});
    Sheen(image, 220, {50, 140, 150}, 0.10);
    DriftingPieces(image, 31, 30, 16, 0.14);
    Stars(image, 120, 32, 0.4);
    Panel(image, {206, 20, 434, 462}, kPanelTint, 0.72, {120, 210, 210});
    Panel(image, {96, 22, 206, 48}, kPanelTint, 0.62, {120, 210, 210});
    Panel(image, {434, 22, 544, 48}, kPanelTint, 0.62, {120, 210, 210});
    return image;
}

// Behind the blocks of both wells and the next-piece boxes: dark, quiet, a few faint stars.
Image Well() {
    Image image(kWidth, kHeight);
    VerticalGradient(image, {{0, {6, 8, 24}}, {1, {14, 10, 34}}});
    Glow(image, 320, 260, 420, {22, 26, 60}, 0.6);
    Stars(image, 260, 41, 0.22);
    return image;
}

Image Records() {
    Image image(kWidth, kHeight);
    VerticalGradient(image, {{0, {44, 10, 30}}, {1, {18, 6, 30}}});
    Sheen(image, 60, {110, 40, 90}, 0.08);
    Glow(image, 320, 0, 420, {90, 40, 70}, 0.35);
    Panel(image, {12, 12, 628, 468}, {10, 4, 16}, 0.35, {220, 180, 110});
    return image;
}

// The title: a night sky over a heap of fallen pieces; the logo's band stays plain.
Image Title() {
    // clang-format off
    static const PixelMap kHeap = {
        "I.............................OO",
        "I.T..........................JOO",
        "ITTT.............S.........ZZJJJ",
        "IZZ.L..O.........SS...T...LLZZTT",
        "JZZLLL.OOII..S..ZZS..TTT..LIIIIT",
        "JJJSSOOIIIISSZZTTZZ.OOLLLLLTTJJT",
    };
    // clang-format on
    constexpr Box kLogoBand{60, 184, 580, 296};
    Image image(kWidth, kHeight);
    VerticalGradient(
        image, {{0, {4, 6, 28}}, {0.45, {20, 18, 70}}, {0.8, {70, 30, 96}}, {1, {110, 44, 90}}});
    Stars(image, 420, 51, 0.8, kLogoBand);
    Glow(image, 320, 240, 300, {60, 40, 90}, 0.45);
    Glow(image, 320, 470, 380, {140, 60, 70}, 0.30);
    BlockMap(image, 0, kHeight - 6 * 20, 20, kHeap, 0.55, 1.0);
    return image;
}

}  // namespace

std::vector<Background> MakeBackgrounds() {
    std::vector<Background> all = {
        {"Menu.DIB", Menu()},   {"Back1.DIB", MatchArrangement1()},
        {"Back2.dib", Well()},  {"Record.DIB", Records()},
        {"title.DIB", Title()}, {"back3.DIB", MatchArrangement2()},
    };
    for (Background& b : all) DitherTo16Bit(b.picture);
    return all;
}

}  // namespace assets

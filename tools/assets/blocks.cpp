/*
 * Builds the 160×80 sheet of 16-pixel block patterns. Each Pattern holds a code and a stack of
 * Layers, and each Layer is a PixelMap painted with a Palette at an offset inside the cell.
 * MakeBlocks collects the fixed patterns and the five after-glow frames. It paints each one onto a
 * cell filled with kBlocksKey, crumbles the cell by its dissolve stage, and copies it to the slot
 * its code selects, ten slots to a row.
 */
#include "blocks.h"

#include <array>
#include <cstdint>
#include <vector>

#include "pixel_art.h"

namespace assets {

namespace {

// This is both the cell size and the slot size. Place and Dissolve walk exactly kCell × kCell
// pixels, so no map here is larger than 16×16.
constexpr int kCell = 16;
// Code n lands in column n % 10 and row n / 10 of the sheet. The five rows hold codes 0…49, so
// every code must stay below 50.
constexpr int kPerRow = 10;

// clang-format off
const PixelMap kPlainBlock = {
    "oooooooooooooooo",
    "ohhhhhhhhhhhhhmo",
    "ohWllllllllllmso",
    "ohlWmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohmdddddddddddso",
    "omssssssssssssso",
    "oooooooooooooooo",
};

// The big pieces wear a sunken panel so they never pass for ordinary blocks.
const PixelMap kInsetBlock = {
    "oooooooooooooooo",
    "ohhhhhhhhhhhhhmo",
    "ohWllllllllllmso",
    "ohlWmmmmmmmmmdso",
    "ohlmdddddddmmdso",
    "ohlmdffffffldmso",
    "ohlmdffffffldmso",
    "ohlmdffffffldmso",
    "ohlmdffffffldmso",
    "ohlmdffffffldmso",
    "ohlmdffffffldmso",
    "ohlmmllllllldmso",
    "ohlmmmmmmmmmmdso",
    "ohmdddddddddddso",
    "omssssssssssssso",
    "oooooooooooooooo",
};

// Used in steel for codes 11…14 and in bronze for code 19.
const PixelMap kStuddedBlock = {
    "oooooooooooooooo",
    "ohhhhhhhhhhhhhmo",
    "ohWllllllllllmso",
    "ohlWmmmmmmmmmdso",
    "ohlmhdmmmmhdmdso",
    "ohlmdsmmmmdsmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmmmmmmmmmmdso",
    "ohlmhdmmmmhdmdso",
    "ohlmdsmmmmdsmdso",
    "ohlmmmmmmmmmmdso",
    "ohmdddddddddddso",
    "omssssssssssssso",
    "oooooooooooooooo",
};

// Empty cells of a dying well flash with this glassy tile.
const PixelMap kGlassTile = {
    "dddddddddddddddd",
    "dlllllllllllllld",
    "dlmmmmmmmmmmhmld",
    "dlmmmmmmmmmhhmld",
    "dlmmmmmmmmhhmmld",
    "dlmmmmmmmhhmmmld",
    "dlmmmmmmhhmmmmld",
    "dlmmmmmhhmmmmmld",
    "dlmmmmhhmmmmmmld",
    "dlmmmhhmmmmmmmld",
    "dlmmhhmmmmmmmmld",
    "dlmhhmmmmmmmmmld",
    "dlmhmmmmmmmmmmld",
    "dlmmmmmmmmmmmmld",
    "dlllllllllllllld",
    "dddddddddddddddd",
};

// The well's frame is a steel rail; the side wall is the same rail stood upright.
const PixelMap kFrameEdge = {
    "oooooooooooooooo",
    "shhhhhhhhhhhhhho",
    "shWWWWWWWWWWWWho",
    "shhhhhhhhhhhhhho",
    "slllllllllllllfo",
    "slllllllllllllfo",
    "smmmmmmmmmmmmmfo",
    "smmmmmmmmmmmmmfo",
    "smmmmmmmmmmmmmfo",
    "sffffffffffffffo",
    "sdddddddddddddfo",
    "sdddddddddddddfo",
    "sdddddddddddddfo",
    "ssssssssssssssso",
    "ssssssssssssssso",
    "oooooooooooooooo",
};

// Painted with its own palettes instead of a BevelRamp: kHeartRed for codes 8 and 40 and
// kHeartWhite for 25. Both palettes define the same letters k, r, R, p and w.
const PixelMap kHeart = {
    "................",
    "..kkkk....kkkk..",
    ".krrrrk..krrrrk.",
    "krpprrrkkrrrrrRk",
    "krpwprrrrrrrrrRk",
    "krpprrrrrrrrrrRk",
    "krrrrrrrrrrrrrRk",
    ".krrrrrrrrrrrRk.",
    "..krrrrrrrrrRk..",
    "...krrrrrrrRk...",
    "....krrrrrRk....",
    ".....krrrRk.....",
    "......krRk......",
    ".......kk.......",
    "................",
    "................",
};

// Only nine rows tall, so the heart below it shows through in the lower rows. Code 40 paints it
// over the red heart using kHeartRed's near-white 'w'.
const PixelMap kFigureFive = {
    "................",
    "................",
    "................",
    "................",
    "......wwww......",
    "......w.........",
    "......www.......",
    ".........w......",
    "......www.......",
};

const PixelMap kMoneyBag = {
    "................",
    "....kk....kk....",
    ".....kbbbbk.....",
    "......kbtk......",
    ".....kyyyyk.....",
    "....kbbbbbbk....",
    "...kbtbbyybbk...",
    "..kbtbbyybbbBk..",
    "..kbtbbyybbbBk..",
    ".kbtbbbbyybbbBk.",
    ".kbtbbbbbyybbBk.",
    ".kbbbbbbbyybbBk.",
    ".kbbbbbyybbbBBk.",
    "..kbbbbbbbbBBk..",
    "...kkkkkkkkkk...",
    "................",
};

const PixelMap kSkull = {
    "................",
    "................",
    "......wwww......",
    "....wwwwwwww....",
    "...wwwwwwwwwg...",
    "...wwwwwwwwwg...",
    "...wkkkwwkkkg...",
    "...wkkkwwkkkg...",
    "...wwkwwwwkwg...",
    "....wwwkkwwg....",
    ".....wwwwwg.....",
    ".....wkwkwg.....",
    ".....wwwwwg.....",
    "................",
    "................",
    "................",
};

const PixelMap kBomb = {
    "................",
    "..........y..y..",
    "...........yy...",
    "..........yWyy..",
    "..........t.y...",
    ".........t......",
    "......kkkt......",
    ".....kcccck.....",
    "....kccWcccck...",
    "....kcWccccck...",
    "....kccccccck...",
    "....kccccccak...",
    ".....kcccaak....",
    "......kkkkk.....",
    "................",
    "................",
};

const PixelMap kBurst = {
    "................",
    ".......oo.......",
    "..o....oo....o..",
    "...o..oyyo..o...",
    "....ooyyyyoo....",
    "....oyywwyyo....",
    "..ooyywwwwyyoo..",
    "ooyyywwwwwwyyyoo",
    "ooyyywwwwwwyyyoo",
    "..ooyywwwwyyoo..",
    "....oyywwyyo....",
    "....ooyyyyoo....",
    "...o..oyyo..o...",
    "..o....oo....o..",
    ".......oo.......",
    "................",
};

// The ground left by a blast; the after-glow frames add smoke that drifts up over it.
const PixelMap kRubble = {
    "......g.....k...",
    "..g..gGg...gGg..",
    ".gGgkGGGg.gGkGg.",
    "gGGGgGkGGgGGGGGg",
};

// Stamped twice in each after-glow frame, at the offsets from kPuffs.
const PixelMap kSmokePuff = {
    ".sss.",
    "sSSSs",
    "sSSSs",
    ".sss.",
};

// clang-format on

const PixelMap kFrameWall = Transposed(kFrameEdge);

// kHeartRed also colours kFigureFive, whose only letter is 'w'.
const Palette kHeartRed = {{'k', {90, 10, 20}},
                           {'r', {225, 30, 45}},
                           {'R', {150, 15, 30}},
                           {'p', {255, 130, 140}},
                           {'w', {255, 235, 235}}};
const Palette kHeartWhite = {{'k', {80, 80, 105}},
                             {'r', {240, 240, 248}},
                             {'R', {180, 182, 200}},
                             {'p', {255, 255, 255}},
                             {'w', {255, 255, 255}}};
const Palette kBagColours = {{'k', {70, 40, 15}},
                             {'b', {190, 135, 65}},
                             {'t', {235, 195, 125}},
                             {'B', {125, 80, 35}},
                             {'y', {255, 215, 40}}};
const Palette kBoneColours = {{'w', {238, 232, 214}}, {'g', {170, 162, 146}}, {'k', {30, 14, 40}}};
const Palette kBombColours = {{'k', {20, 20, 28}},    {'c', {55, 58, 72}},
                              {'a', {35, 36, 46}},    {'W', {200, 205, 225}},
                              {'t', {200, 170, 110}}, {'y', {255, 230, 60}}};
const Palette kBurstColours = {
    {'o', {250, 120, 20}}, {'y', {255, 205, 50}}, {'w', {255, 250, 200}}};
// Also holds 's' and 'S' for kSmokePuff, so the rubble layer and both smoke layers of a frame
// share this one palette.
const Palette kRubbleColours = {{'g', {150, 148, 144}},
                                {'G', {96, 94, 96}},
                                {'k', {60, 58, 62}},
                                {'s', {150, 150, 156}},
                                {'S', {196, 196, 200}}};

// The seven ordinary pieces.
constexpr Rgb kGold{236, 196, 38}, kCyan{40, 196, 220}, kRoyal{58, 96, 224}, kGreen{60, 186, 72};
constexpr Rgb kRed{220, 52, 52}, kPurple{160, 72, 204}, kOrange{240, 130, 30};
// The colour of the well frame, the side wall and the studded blocks 11…14.
constexpr Rgb kSteel{110, 126, 162};

// map points at one of the file-scope maps, which outlive every Layer. x and y offset the map
// inside the 16-pixel cell.
struct Layer {
    const PixelMap* map;
    Palette palette;
    int x = 0, y = 0;
};

// code picks the slot on the sheet. Layers are painted in order, so later ones cover earlier ones.
// dissolve runs from 0 to 3.
struct Pattern {
    int code;
    std::vector<Layer> layers;
    int dissolve = 0;  // quarters of the pixels that have crumbled away
};

// A layer at offset (0, 0) painted with the palette that BevelRamp derives from the single base
// colour.
Layer Block(const PixelMap& map, Rgb base) {
    return {&map, BevelRamp(base)};
}

// The order of the list does not affect the sheet, because Place positions each cell by its code.
// Codes 29, 30 and 31 repeat a plain block in ever darker grey with dissolve 1, 2 and 3, so each
// stage has more pixels crumbled away than the one before.
std::vector<Pattern> FixedPatterns() {
    return {
        {0, {Block(kPlainBlock, kGold)}},
        {1, {Block(kPlainBlock, kCyan)}},
        {2, {Block(kPlainBlock, kRoyal)}},
        {3, {Block(kPlainBlock, kGreen)}},
        {4, {Block(kPlainBlock, kRed)}},
        {5, {Block(kPlainBlock, kPurple)}},
        {26, {Block(kPlainBlock, kOrange)}},
        {6, {Block(kGlassTile, {210, 40, 40})}},
        {7, {Block(kPlainBlock, {150, 150, 158})}},
        {8, {{&kHeart, kHeartRed}}},
        {9, {Block(kPlainBlock, {78, 52, 100}), {&kSkull, kBoneColours}}},
        {10, {{&kMoneyBag, kBagColours}}},
        {11, {Block(kStuddedBlock, kSteel)}},
        {12, {Block(kStuddedBlock, kSteel)}},
        {13, {Block(kStuddedBlock, kSteel)}},
        {14, {Block(kStuddedBlock, kSteel)}},
        {15, {Block(kFrameEdge, kSteel)}},
        {16, {Block(kFrameWall, kSteel)}},
        {17, {Block(kPlainBlock, {214, 84, 36}), {&kBomb, kBombColours}}},
        {18, {{&kBurst, kBurstColours}}},
        {19, {Block(kStuddedBlock, {186, 128, 64})}},
        {20, {Block(kInsetBlock, {222, 222, 234})}},
        {21, {Block(kInsetBlock, {206, 64, 150})}},
        {22, {Block(kInsetBlock, {34, 156, 140})}},
        {23, {Block(kInsetBlock, {150, 172, 44})}},
        {24, {Block(kInsetBlock, {172, 92, 62})}},
        {25, {{&kHeart, kHeartWhite}}},
        {28, {Block(kPlainBlock, {176, 180, 196})}},
        {29, {Block(kPlainBlock, {136, 140, 156})}, 1},
        {30, {Block(kPlainBlock, {104, 106, 120})}, 2},
        {31, {Block(kPlainBlock, {80, 80, 92})}, 3},
        {33, {Block(kInsetBlock, {124, 84, 176})}},
        {34, {Block(kPlainBlock, {74, 74, 84})}},
        {40, {{&kHeart, kHeartRed}, {&kFigureFive, kHeartRed}}},
    };
}

// After-glow frames 35…39: the same rubble with two puffs of smoke at different heights.
std::vector<Pattern> AfterGlowPatterns() {
    constexpr int kFrames = 5;
    // Each row gives (x, y) for the two puffs in one frame. Both y values fall by two per frame
    // (8, 6, 4, 2, 0 and 9, 7, 5, 3, 1), so the smoke rises. The rubble sits at y 12 and fills
    // rows 12…15.
    constexpr std::array<std::array<int, 4>, kFrames> kPuffs = {{
        {3, 8, 9, 9},
        {2, 6, 10, 7},
        {3, 4, 9, 5},
        {4, 2, 8, 3},
        {5, 0, 7, 1},
    }};
    std::vector<Pattern> frames;
    for (int i = 0; i < kFrames; ++i) {
        const auto& p = kPuffs[i];
        // The frames take codes 35…39, none of which FixedPatterns uses, so no slot is painted
        // twice.
        frames.push_back({35 + i,
                          {{&kRubble, kRubbleColours, 0, 12},
                           {&kSmokePuff, kRubbleColours, p[0], p[1]},
                           {&kSmokePuff, kRubbleColours, p[2], p[3]}}});
    }
    return frames;
}

// Crumbles a fading block: every pixel has a fixed rank 0…15 from a small hash, so each stage
// keeps the holes of the one before and the block breaks up unevenly, like dust.
void Dissolve(Image& cell, int quarters) {
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) {
            // A multiply-and-xor hash of the pixel index, with no seed. Each pixel therefore gets
            // the same rank every time the sheet is built.
            uint32_t h = uint32_t(y * kCell + x) * 0x9E3779B9u;
            h ^= h >> 15;
            h *= 0x85EBCA6Bu;
            h ^= h >> 13;
            // The low four bits give a rank from 0 to 15. With quarters 2, pixels ranked 0…7
            // (roughly half of the 256) become kBlocksKey. Quarters 0 clears nothing, and 4 or
            // more would clear every pixel.
            if ((h & 15u) < uint32_t(quarters) * 4) cell.At(x, y) = kBlocksKey;
        }
    }
}

Image PaintPattern(const Pattern& pattern) {
    // The cell starts as kBlocksKey, the same value that Dissolve writes, so pixels no layer
    // paints match the crumbled holes.
    Image cell(kCell, kCell, kBlocksKey);
    for (const Layer& layer : pattern.layers)
        Paint(cell, layer.x, layer.y, *layer.map, layer.palette);
    // Dissolving after all the layers makes the holes cut through every layer, the skull or bomb
    // drawn on top included.
    Dissolve(cell, pattern.dissolve);
    return cell;
}

void Place(Image& sheet, const Image& cell, int code) {
    // For example, code 17 gives x0 = 7 × 16 = 112 and y0 = 1 × 16 = 16.
    const int x0 = (code % kPerRow) * kCell, y0 = (code / kPerRow) * kCell;
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < kCell; ++x) sheet.At(x0 + x, y0 + y) = cell.At(x, y);
    }
}

}  // namespace

Image MakeBlocks() {
    Image sheet(kPerRow * kCell, 5 * kCell, kBlocksKey);
    std::vector<Pattern> patterns = FixedPatterns();
    // The after-glow frames are appended to the fixed patterns. If a code appeared twice, the
    // later Place would overwrite the earlier cell.
    for (Pattern& frame : AfterGlowPatterns()) patterns.push_back(std::move(frame));
    for (const Pattern& pattern : patterns) Place(sheet, PaintPattern(pattern), pattern.code);
    return sheet;
}

}  // namespace assets

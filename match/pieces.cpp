#include "match/pieces.h"

#include <string_view>

namespace match {

namespace {

// Each rotation is drawn as four rows dy = 0 … 3 separated by '/', each row the columns
// dx = 0 … 3 of the piece's box; '.' is no cell. Rotation r + 1 is rotation r turned a quarter
// counter-clockwise on screen.
struct KindArt {
    bool hasBomb;
    std::array<std::string_view, 4> rotations;
};

// clang-format off
constexpr std::array<KindArt, PieceKinds> kArt{{
    {false, {"..../IIII/..../....", "..I./..I./..I./..I.",
             "..../IIII/..../....", "..I./..I./..I./..I."}},
    {false, {"..T./..TT/..T./....", "..T./.TTT/..../....",
             "..T./.TT./..T./....", "..../.TTT/..T./...."}},
    {false, {"...L/.LLL/..../....", ".LL./..L./..L./....",
             ".LLL/.L../..../....", "..L./..L./..LL/...."}},
    {false, {"..J./..J./.JJ./....", "..../.JJJ/...J/....",
             "..JJ/..J./..J./....", "..../.J../.JJJ/...."}},
    {false, {"..../..../ZZ../.ZZ.", "..../..Z./.ZZ./.Z..",
             "..../..../ZZ../.ZZ.", "..../..Z./.ZZ./.Z.."}},
    {false, {"..../..../.SS./SS..", "..../.S../.SS./..S.",
             "..../..../.SS./SS..", "..../.S../.SS./..S."}},
    {false, {"..../.OO./.OO./....", "..../.OO./.OO./....",
             "..../.OO./.OO./....", "..../.OO./.OO./...."}},
    // 7: the bomb bar.
    {true, {"..../aaaB/..../....", "..B./..a./..a./..a.",
            "..../Baaa/..../....", "..a./..a./..a./..B."}},
    // 8: one block that visits the corners of its box as it turns.
    {false, {"b.../..../..../....", "..../..../..../b...",
             "..../..../..../...b", "...b/..../..../...."}},
    // 9 and 10: the skull pieces of the skull item.
    {true, {".K../B.B./.K../....", ".B../K.K./.B../....",
            ".K../B.B./.K../....", ".B../K.K./.B../...."}},
    {false, {"K.../g.K./gKg./....", ".Kg./..K./Kgg./....",
             "gKg./K.g./..K./....", "ggK./K.../gK../...."}},
    // 11 … 16: the big pieces, dealt only under the big penalty.
    {true, {".c../cBc./.ccc/..c.", "..c./.ccc/cBc./.c..",
            ".c../ccc./.cBc/..c.", "..c./.cBc/ccc./.c.."}},
    {true, {"..../...e/..B./ee..", ".e../..B./...e/...e",
            "..ee/.B../e.../....", "e.../e.../.B../..e."}},
    {false, {"..f./.ff./ff../....", "ff../.ff./..f./....",
             ".ff./ff../f.../....", "f.../ff../.ff./...."}},
    {false, {"..../ddd./..../....", "..d./..d./..d./....",
             "..../ddd./..../....", "..d./..d./..d./...."}},
    {false, {".O.O/.OOO/.O.O/....", ".O../OOOO/.O.O/....",
             "..O./.O.O/.OOO/..O.", "...O/.O.O/..O./..O."}},
    // 16 carries the bomb flag but has no bomb cell, so the flag never sets anything off for it;
    // kept as the game has it.
    {true, {"..ee/..../..../e...", "..../e.../e.../...e",
            "...e/..../..../ee..", "e.../..../...e/...e"}},
}};
// clang-format on

// Letters of the art and the cell codes of their "Blocks" patterns.
constexpr std::string_view kLetters = "OIJSZTLKBabcdefg";
constexpr std::array<uint8_t, 16> kLetterCodes{0,  1,  2,  3,  4,  5,  26, 9,
                                               17, 19, 20, 21, 22, 23, 24, 33};

constexpr uint8_t CodeOf(char ch) {
    size_t i = kLetters.find(ch);
    return i == std::string_view::npos ? 255 : kLetterCodes[i];
}

std::array<PieceKindEntry, PieceKinds> BuildTable() {
    std::array<PieceKindEntry, PieceKinds> table{};
    for (int k = 0; k < PieceKinds; ++k) {
        auto& entry = table[k];
        entry.hasBomb = kArt[k].hasBomb;
        for (int rot = 0; rot < 4; ++rot) {
            std::string_view art = kArt[k].rotations[rot];
            for (int dy = 0; dy < 4; ++dy)
                for (int dx = 0; dx < 4; ++dx) {
                    uint8_t code = CodeOf(art[dy * 5 + dx]);
                    entry.codes[rot][dx][dy] = code;
                    entry.solid[rot][dx][dy] = code < 128 ? 1 : 0;
                }
            // Cell tests and locks walk the list, so its order (dx, then dy) decides which cell
            // is met first: the bomb found by a move, the row order of a lock.
            for (int dx = 0; dx < 4; ++dx)
                for (int dy = 0; dy < 4; ++dy)
                    if (entry.solid[rot][dx][dy])
                        entry.cells.rotations[rot].push_back({static_cast<int8_t>(dx),
                                                              static_cast<int8_t>(dy),
                                                              entry.codes[rot][dx][dy]});
        }
    }
    return table;
}

}  // namespace

const std::array<PieceKindEntry, PieceKinds>& PieceTable() {
    static const std::array<PieceKindEntry, PieceKinds> table = BuildTable();
    return table;
}

}  // namespace match

#pragma once
#include <array>
#include <cstdint>
#include <vector>

// The piece table: 17 kinds × 4 rotations of 4×4 code matrices, with per-rotation cell lists.
namespace match {

constexpr int PieceKinds = 17;

struct PieceCell {
    int8_t dx, dy;
    uint8_t code;
};
// One list per rotation, cells in dx-then-dy order.
struct PieceCellLists {
    std::array<std::vector<PieceCell>, 4> rotations;
};

struct PieceKindEntry {
    std::array<std::array<std::array<uint8_t, 4>, 4>, 4> codes{};  // [rot][dx][dy], 255 empty
    std::array<std::array<std::array<uint8_t, 4>, 4>, 4> solid{};
    bool hasBomb = false;
    PieceCellLists cells;
};

const std::array<PieceKindEntry, PieceKinds>& PieceTable();

}  // namespace match

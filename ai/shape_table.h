#pragma once
#include <array>
#include <cstdint>

// The computer opponent's view of a piece: which columns of its 4×4 box hold cells and how the
// bottom of the piece steps from one column to the next, so a placement can be fitted against the
// steps of a well's surface.
namespace ai {

constexpr int8_t ProfileNone = -10;  // both neighbouring box columns are empty

struct TShape {
    uint8_t leftOffset = 0;  // first box column (0 … 3) holding a cell
    uint8_t width = 0;       // box columns holding a cell
    // Box columns from the first to the last holding a cell: what the piece covers of the well,
    // wider than `width` when an empty box column lies between its cells (kind 16).
    uint8_t extent = 0;
    // Entry g compares box column g with g − 1 the way a well's steps compare neighbouring columns
    // (rows grow downwards): the difference of their lowest cells, the span of g when g − 1 is
    // empty (a column sunk into a pit of its own height fits flush), −(span of g − 1) when g is
    // empty after a filled one; entry 4 closes column 3.
    std::array<int8_t, 5> profile{};
};

using TShapeTable = std::array<std::array<TShape, 4>, 17>;  // [kind][rotation]

TShapeTable BuildShapeTable();

}  // namespace ai

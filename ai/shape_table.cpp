/*
 * Builds, for every piece kind and rotation, the column profile the planner fits against a well's
 * steps: ShapeOf finds each box column's highest and lowest solid row, then derives the filled
 * columns and the bottom steps between neighbours.
 */
#include "ai/shape_table.h"

#include "match/pieces.h"

namespace ai {

namespace {

TShape ShapeOf(const std::array<std::array<uint8_t, 4>, 4>& solid) {  // [dx][dy]
    std::array<bool, 4> filled{};
    std::array<int, 4> top{}, bottom{};
    for (int g = 0; g < 4; ++g) {
        for (int y = 0; y < 4; ++y) {
            if (!solid[g][y]) continue;
            if (!filled[g]) top[g] = y;
            filled[g] = true;
            bottom[g] = y;
        }
    }
    auto span = [&](int g) { return bottom[g] - top[g] + 1; };
    TShape s;
    bool seen = false;
    for (int g = 0; g < 4; ++g) {
        if (!filled[g]) continue;
        // Extent counts from the first to the last filled column, so an empty column between cells
        // still counts.
        if (!seen) s.leftOffset = static_cast<uint8_t>(g);
        seen = true;
        ++s.width;
        s.extent = static_cast<uint8_t>(g - s.leftOffset + 1);
    }
    // Runs to g = 4 so a filled column 3 gets a closing entry.
    for (int g = 0; g <= 4; ++g) {
        const bool here = g < 4 && filled[g];
        const bool before = g > 0 && filled[g - 1];
        int v = ProfileNone;
        // Example: lowest cells at rows 2 then 3 give entry 1.
        if (here && before)
            v = bottom[g] - bottom[g - 1];
        else if (here)
            v = span(g);
        else if (before)
            v = -span(g - 1);
        s.profile[g] = static_cast<int8_t>(v);
    }
    return s;
}

}  // namespace

TShapeTable BuildShapeTable() {
    TShapeTable table{};
    const auto& pieces = match::PieceTable();
    for (int kind = 0; kind < match::PieceKinds; ++kind)
        for (int rot = 0; rot < 4; ++rot) table[kind][rot] = ShapeOf(pieces[kind].solid[rot]);
    return table;
}

}  // namespace ai

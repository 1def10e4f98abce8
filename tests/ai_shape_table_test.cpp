#include <gtest/gtest.h>

#include "ai/shape_table.h"

using ai::BuildShapeTable;
using ai::TShape;

namespace {

struct ShapeCase {
    int kind, rot;
    const char* picture;  // from the piece table, for the reader
    int leftOffset, width, extent;
    std::array<int8_t, 5> profile;
};

// Worked out by hand from the pictures: rows dy = 0 … 3 separated by '/', columns dx = 0 … 3.
const ShapeCase kCases[] = {
    // Flat bar: every column one cell high on the same row; closes with −(span of column 3).
    {0, 0, "..../IIII/..../....", 0, 4, 4, {1, 0, 0, 0, -1}},
    // Upright bar in box column 2: it fits flush into a pit four deep.
    {0, 1, "..I./..I./..I./..I.", 2, 1, 1, {-10, -10, 4, -4, -10}},
    // Hook: column 1 is one cell at the top, column 2 reaches two rows lower.
    {2, 1, ".LL./..L./..L./....", 1, 2, 2, {-10, 1, 2, -3, -10}},
    {5, 0, "..../..../.SS./SS..", 0, 3, 3, {1, 0, -1, -1, -10}},
    // Kind 16 has an empty column between its cells: the width counts filled columns only, the
    // extent covers the gap too, and the column after the gap starts again with its span.
    {16, 0, "..ee/..../..../e...", 0, 3, 4, {1, -1, 1, 0, -1}},
};

}  // namespace

TEST(ShapeTable, OffsetsWidthsAndProfilesMatchThePictures) {
    const auto table = BuildShapeTable();
    for (const ShapeCase& c : kCases) {
        SCOPED_TRACE(c.picture);
        const TShape& s = table[c.kind][c.rot];
        EXPECT_EQ(s.leftOffset, c.leftOffset);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.extent, c.extent);
        EXPECT_EQ(s.profile, c.profile);
    }
}

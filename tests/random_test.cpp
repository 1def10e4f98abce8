#include <gtest/gtest.h>

#include "platform/random.h"

// The generator is the game's: replays recorded by any build must draw the same numbers.
TEST(RandomGenerator, FollowsTheLinearCongruence) {
    platform::RandomGenerator g;
    g.RandSeed = 0;
    EXPECT_EQ(g.Random(100), 0);  // seed 1: (1 × 100) >> 32 = 0
    EXPECT_EQ(g.RandSeed, 1u);
    EXPECT_EQ(g.Random(100), 3);  // seed 134775814: 13477581400 >> 32 = 3
    EXPECT_EQ(g.RandSeed, 134775814u);
    g.RandSeed = 0xFFFFFFFFu;  // 2^32−1 × 134775813 + 1 wraps to −134775812 mod 2^32
    g.Random(1);
    EXPECT_EQ(g.RandSeed, 4160191484u);
    EXPECT_EQ(g.Random(0), 0);
}

TEST(RandomGenerator, SeedsFromTheTimeOfDayInMilliseconds) {
    platform::RandomGenerator g;
    g.SeedFromTimeOfDay(23, 59, 59, 999);
    EXPECT_EQ(g.RandSeed, 86399999u);
}

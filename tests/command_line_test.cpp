/*
 * Checks that ParseCommandLine accepts --lives from 1 to 99 and stores the number. Zero,
 * negatives, 100, a value at the int limit and non-numeric text give no result and an error.
 */
#include <gtest/gtest.h>

#include <string>

#include "shell/command_line.h"

namespace {

// A match can start with 1 to 99 lives; --lives refuses anything else and says why.
TEST(CommandLine, LivesOutsideOneToNinetyNineAreRefusedWithAMessage) {
    const struct {
        const char* lives;
        bool accepted;
    } cases[] = {{"1", true},   {"3", true},    {"99", true},          {"0", false},
                 {"-2", false}, {"100", false}, {"2147483647", false}, {"three", false}};
    for (const auto& c : cases) {
        std::string error;
        const auto cl = shell::ParseCommandLine(
            {"--headless", "--match", "idle", "idle", "--lives", c.lives}, error);
        ASSERT_EQ(cl.has_value(), c.accepted) << c.lives;
        if (c.accepted) {
            EXPECT_EQ(cl->lives, std::stoi(c.lives));
        } else {
            // rfind with position 0 tests a prefix: the error must begin with --lives and repeat
            // the rejected text.
            EXPECT_EQ(error.rfind("--lives", 0), 0u) << error;
            EXPECT_NE(error.find(c.lives), std::string::npos) << error;
        }
    }
}

}  // namespace

/*
 * Saves a small surface as a PNG, checks that the file starts with the PNG signature, and checks
 * that an empty surface is refused.
 */
#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/png.h"
#include "platform_temp_folder.h"

TEST(SavePng, WritesAPngPicture) {
    TempFolder folder;
    platform::Surface s(3, 2);
    s.Fill(platform::ColorMatch(0x00FF00));
    const std::string path = folder.Path() + "shot.png";
    ASSERT_TRUE(platform::SavePng(s, path));
    const auto bytes = platform::ReadWholeFile(path);
    ASSERT_TRUE(bytes && bytes->size() > 8);
    EXPECT_EQ(std::string(bytes->begin(), bytes->begin() + 4), "\x89PNG");
    EXPECT_FALSE(platform::SavePng(platform::Surface(), folder.Path() + "empty.png"));
}

#include <gtest/gtest.h>

#include <string>

#include "platform/sjis.h"

namespace {

// Names are limited in Shift-JIS bytes: kana and kanji take two, ASCII and half-width kana one.
TEST(Sjis, CutsNamesAtCharacterBoundaries) {
    struct Case {
        const char* name;
        size_t limit;
        const char* cut;
    } cases[] = {
        {"たこ焼き", 10, "たこ焼き"},
        {"abcdefghijk", 10, "abcdefghij"},
        {"あいうえおか", 10, "あいうえお"},
        {"aあいうえお", 10, "aあいうえ"},  // the last kana would need bytes 10 and 11
        {"ｱｲｳｴｵｶｷｸｹｺｻ", 10, "ｱｲｳｴｵｶｷｸｹｺ"},
        {"", 10, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::CutToSjisBytes(c.name, c.limit), c.cut);
    EXPECT_EQ(platform::SjisLength("aあｱ"), 4u);
}

TEST(Sjis, ConvertsBothWaysAndMarksWhatCannotBeConverted) {
    EXPECT_EQ(platform::Utf8ToSjis("たこA"),
              "\x82\xBD\x82\xB1"
              "A");
    EXPECT_EQ(platform::SjisToUtf8("\x82\xBD\x82\xB1"
                                   "A"),
              "たこA");
    EXPECT_EQ(platform::Utf8ToSjis("a😀b"), "a?b");
    EXPECT_EQ(platform::Utf8ToSjis("a\xFF"
                                   "b"),
              "a?b");
    EXPECT_EQ(platform::SjisToUtf8("a\xA0"
                                   "b"),
              "a?b");
    EXPECT_EQ(platform::SjisToUtf8("a\x82"), "a?");  // cut off inside a character
}

}  // namespace

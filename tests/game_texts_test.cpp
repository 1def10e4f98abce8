#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "platform/text.h"

namespace {

// Every string literal of the game's own code that carries more than ASCII: the menu items,
// captions, prompts, messages, titles and statistics labels a player can be shown.
std::set<std::string> GameTexts() {
    std::set<std::string> texts;
    const std::regex literal(R"re("((?:[^"\\]|\\.)*)")re");
    for (const char* folder : {"shell", "view", "records", "match", "ai", "platform", "net"}) {
        const auto root = std::filesystem::path(TESSAROK_SOURCE_DIR) / folder;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                const auto code = line.find_first_not_of(" \t");
                if (code == std::string::npos || line.compare(code, 2, "//") == 0) continue;
                for (std::sregex_iterator m(line.begin(), line.end(), literal), end; m != end;
                     ++m) {
                    const std::string text = (*m)[1];
                    const bool wide = std::any_of(text.begin(), text.end(),
                                                  [](char c) { return c & 0x80; });
                    if (wide) texts.insert(text);
                }
            }
        }
    }
    return texts;
}

}  // namespace

TEST(GameTexts, EveryTextHasItsGlyphsInTheGamesFace) {
    platform::TextRenderer text;
    ASSERT_TRUE(text.Available());
    const std::set<std::string> texts = GameTexts();
    EXPECT_GT(texts.size(), 100u);  // the walk really found the game's texts
    const platform::Font face{"ＭＳ Ｐ明朝", 16, 0xFFFFFF};
    for (const std::string& t : texts) EXPECT_TRUE(text.HasGlyphs(t, face)) << t;
}

// "Option.dat": exactly 30 bytes, little-endian, no header.
//
//   offset  size  content
//        0     4  reserved, written 0, ignored
//        4     1  OptionFlags
//        5     4  ProStreak (signed 32-bit; unaligned, as the file always had it)
//        9     1  AngryUnlocked (0 or 1)
//       10     1  ProUnlocked (0 or 1)
//       11     3  reserved, written 0, ignored
//       14     4  InitialLives (signed 32-bit; outside 1 … 99 it is read as 3)
//       18    12  reserved (3 × 32-bit), written 0, ignored
//
// A file of exactly 26 bytes is the older layout and is not read; any other file shorter than
// 30 bytes cannot be whole, so it counts as missing. Of a longer file only the first 30 bytes are
// read, however large it is.

#include "shell/options.h"

#include <algorithm>
#include <array>
#include <limits>

#include "match/initial_lives.h"
#include "platform/bytes.h"
#include "platform/file_reader.h"
#include "platform/files.h"

namespace shell {

namespace {

constexpr size_t OptionFileSize = 30;
constexpr size_t OldOptionFileSize = 26;

std::string OptionFilePath(const std::string& dataFolder) {
    return platform::ResolvePath(dataFolder, "Option.dat");
}

struct BitCaptions {
    std::string_view set, clear;
};
constexpr std::array<BitCaptions, 8> OptionCaptions{{
    {"バグあり", "バグなし"},
    {"", ""},
    {"リプレイ ON", "リプレイ OFF"},
    {"", ""},
    {"効果音 ON", "効果音 OFF"},
    {"背景 ON", "背景 OFF"},
    {"画面配置 ２", "画面配置 １"},
    {"テサロクXルール追加", "オリジナルルールのみ"},
}};

}  // namespace

Options ReadOptionsFile(std::span<const uint8_t> bytes) {
    Options options;
    if (bytes.size() == OldOptionFileSize || bytes.size() < OptionFileSize) return options;

    platform::ByteReader reader{bytes.first(OptionFileSize)};
    uint8_t angry = 0, pro = 0;
    reader.Skip(4);
    reader.U8(options.OptionFlags);
    reader.I32(options.ProStreak);
    reader.U8(angry);
    reader.U8(pro);
    reader.Skip(3);
    reader.I32(options.InitialLives);
    // Game set adds one to the streak: the largest count the file can hold must still take it.
    options.ProStreak = std::min(options.ProStreak, std::numeric_limits<int32_t>::max() - 1);
    options.InitialLives = match::InitialLivesOrDefault(options.InitialLives);
    options.AngryUnlocked = angry != 0;
    options.ProUnlocked = pro != 0;
    return options;
}

std::vector<uint8_t> WriteOptionsFile(const Options& options) {
    platform::ByteWriter writer;
    writer.I32(0);
    writer.U8(options.OptionFlags);
    writer.I32(options.ProStreak);
    writer.U8(options.AngryUnlocked ? 1 : 0);
    writer.U8(options.ProUnlocked ? 1 : 0);
    writer.Zeros(3);
    writer.I32(options.InitialLives);
    writer.Zeros(12);
    return writer.Take();
}

Options LoadOptions(const std::string& dataFolder) {
    const auto bytes = platform::ReadFileHead(OptionFilePath(dataFolder), OptionFileSize);
    return bytes ? ReadOptionsFile(*bytes) : Options{};
}

bool SaveOptions(const std::string& dataFolder, const Options& options) {
    return platform::WriteWholeFile(OptionFilePath(dataFolder), WriteOptionsFile(options));
}

std::string_view OptionCaption(uint8_t optionFlags, int bit) {
    if (bit < 0 || bit > 7) return "";
    const BitCaptions& captions = OptionCaptions[static_cast<size_t>(bit)];
    return (optionFlags >> bit) & 1 ? captions.set : captions.clear;
}

std::string_view LivesCaption(int32_t initialLives) {
    switch (initialLives) {
        case 1:
            return "急ぎのテサロク(命1つ)";
        case 2:
            return "昼休みのテサロク(命2つ)";
        default:
            return "ゆとりのテサロク(命3つ)";
    }
}

int32_t NextInitialLives(int32_t initialLives) {
    switch (initialLives) {
        case 3:
            return 2;
        case 2:
            return 1;
        default:
            return 3;
    }
}

}  // namespace shell

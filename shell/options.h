#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

constexpr uint8_t DefaultOptionFlags = 0xB6;  // replay, sound, backgrounds, extended rules on

// The settings kept in "Option.dat" between runs.
struct Options {
    uint8_t OptionFlags = DefaultOptionFlags;
    int32_t InitialLives = 3;
    int32_t ProStreak = 0;  // consecutive unhurt wins over the professional computer
    bool AngryUnlocked = false;
    bool ProUnlocked = false;

    bool operator==(const Options&) const = default;
};

// "Option.dat" from its bytes in memory, and the bytes that store the options.
Options ReadOptionsFile(std::span<const uint8_t> bytes);
std::vector<uint8_t> WriteOptionsFile(const Options& options);

// Reads "Option.dat" from the data folder; a missing, short or old-layout file gives defaults,
// and so does a count of starting lives no match can start with.
Options LoadOptions(const std::string& dataFolder);
// Writes "Option.dat" whole; false when it could not be written (nobody is told).
bool SaveOptions(const std::string& dataFolder, const Options& options);

// The options menu shows each bit by the caption of its current value; bits 1 and 3 have none
// and give "".
std::string_view OptionCaption(uint8_t optionFlags, int bit);
// "ゆとりのテサロク(命3つ)" for 3 and for every value other than 1 and 2.
std::string_view LivesCaption(int32_t initialLives);
// The lives item cycles 3 → 2 → 1 → 3; anything else becomes 3.
int32_t NextInitialLives(int32_t initialLives);

}  // namespace shell

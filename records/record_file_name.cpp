#include "records/record_file_name.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/names.h"

namespace records {

namespace {

constexpr char EscapeMark = '%';
// File systems limit a name to 255 bytes; a longer escaped name keeps a readable start and ends
// in a hash of the whole name after "%#", which no escape produces, so it cannot meet a short one.
constexpr size_t MaxStem = 250 - 4;
constexpr size_t HashedPrefix = 200;

bool MustEscape(unsigned char c, bool first) {
    if (c < 0x20 || c == 0x7F) return true;  // NUL and the control characters
    if (first && c == '.') return true;      // ".", ".." and hidden files
    switch (c) {
        case EscapeMark:
        case '/':
        case '\\':
        case ':':
        // Also refused by other systems a data folder may be copied to.
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            return true;
        default:
            return false;
    }
}

// The game's own files in the data folder. A player named after one of them (in any letter case,
// since the game finds its files without regard to case) has the first letter escaped, so the
// record can never overwrite the options or the roster.
constexpr std::array<std::string_view, 2> ReservedStems{"Option", "PlayerNames"};

bool IsReservedStem(std::string_view name) {
    return std::ranges::any_of(ReservedStems, [name](std::string_view reserved) {
        return platform::SameNameIgnoringCase(name, reserved);
    });
}

uint64_t Fnv1a(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

void AppendHex(std::string& out, uint64_t value, int digits) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    for (int i = digits - 1; i >= 0; --i) out += Hex[(value >> (4 * i)) & 0xF];
}

}  // namespace

std::string RecordFilePath(const std::string& dataFolder, std::string_view name) {
    std::string stem;
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (MustEscape(c, i == 0) || (i == 0 && IsReservedStem(name))) {
            stem += EscapeMark;
            AppendHex(stem, c, 2);
        } else {
            stem += static_cast<char>(c);
        }
    }
    if (stem.size() > MaxStem) {
        size_t cut = HashedPrefix;
        // Keep the readable start whole: no half escape, no half UTF-8 character.
        while (cut > 2 && (static_cast<unsigned char>(stem[cut]) & 0xC0) == 0x80) --cut;
        if (stem[cut - 1] == EscapeMark)
            cut -= 1;
        else if (stem[cut - 2] == EscapeMark)
            cut -= 2;
        stem.resize(cut);
        stem += EscapeMark;
        stem += '#';
        AppendHex(stem, Fnv1a(name), 16);
    }
    return dataFolder + stem + ".dat";
}

}  // namespace records

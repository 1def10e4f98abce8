/*
 * Decodes UTF-8 into code points and refuses the whole string at the first malformed sequence
 * instead of substituting anything. The lead byte gives the sequence length, each continuation
 * byte adds six bits, and the result is checked against the range that length may encode.
 */
#include "platform/utf8.h"

namespace platform {

namespace {

// The length of the sequence a lead byte opens, 0 for a byte that cannot lead.
int SequenceLength(uint8_t lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

}  // namespace

std::optional<std::vector<uint32_t>> DecodeUtf8(std::string_view text) {
    // kSmallest[length] is the least code point a sequence of that length may carry; anything
    // below it is an overlong encoding.
    static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    std::vector<uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<uint8_t>(text[i]);
        const int length = SequenceLength(lead);
        if (length == 0 || i + length > text.size()) return std::nullopt;
        // 0x7F >> length keeps just the lead byte's payload bits: for length 3, 0x7F >> 3 = 0x0F,
        // the low four bits of 1110xxxx.
        uint32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (next & 0x3F);
        }
        // Example: C0 80 decodes to 0, which is below kSmallest[2] = 0x80, so it is refused.
        if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

}  // namespace platform

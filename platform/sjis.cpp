#include "platform/sjis.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// Bytes of the UTF-8 character that starts with lead; a stray byte counts as one character.
size_t Utf8CharLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
    if (lead >= 0xC2) return 2;
    return 1;
}

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (Ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // skipOnError tells how many input bytes to drop when the character at the given position
    // cannot be converted.
    template <typename SkipFn>
    std::string Convert(std::string_view input, SkipFn skipOnError) {
        std::string out;
        if (!Ok()) {
            for (char c : input) out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
            return out;
        }
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[256];
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t result = iconv(cd_, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<size_t>(outPtr - buffer));
            if (result != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) continue;
            // EILSEQ: a character with no counterpart; EINVAL: a character cut off at the end.
            out += '?';
            if (errno == EINVAL) break;
            const size_t skip = std::min(inLeft, skipOnError(static_cast<unsigned char>(*in)));
            in += skip;
            inLeft -= skip;
        }
        return out;
    }

private:
    iconv_t cd_;
};

// Opening a converter costs far more than converting a name, and reading one record converts a
// hundred: each direction is opened once. Every conversion starts from the initial state.
Converter& ToSjisConverter() {
    thread_local Converter converter("CP932", "UTF-8");
    return converter;
}

Converter& FromSjisConverter() {
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

}  // namespace

std::string Utf8ToSjis(std::string_view utf8) {
    return ToSjisConverter().Convert(utf8, [](unsigned char lead) { return Utf8CharLength(lead); });
}

std::string SjisToUtf8(std::string_view sjis) {
    return FromSjisConverter().Convert(sjis, [](unsigned char) { return size_t{1}; });
}

size_t SjisLength(std::string_view utf8) {
    return Utf8ToSjis(utf8).size();
}

std::string CutToSjisBytes(std::string_view utf8, size_t maxBytes) {
    size_t used = 0;
    size_t end = 0;
    while (end < utf8.size()) {
        const size_t length =
            std::min(utf8.size() - end, Utf8CharLength(static_cast<unsigned char>(utf8[end])));
        const size_t bytes = Utf8ToSjis(utf8.substr(end, length)).size();
        if (used + bytes > maxBytes) break;
        used += bytes;
        end += length;
    }
    return std::string(utf8.substr(0, end));
}

}  // namespace platform

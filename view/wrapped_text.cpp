#include "view/wrapped_text.h"

namespace view {

namespace {

constexpr std::string_view Ellipsis = "…";

// The length in bytes of the UTF-8 character that starts at text[at].
size_t CharacterLength(std::string_view text, size_t at) {
    size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return end - at;
}

// A line may end after these, which keeps words and numbers whole.
bool BreaksAfter(std::string_view character) {
    return character == " " || character == "、" || character == "。";
}

// How many bytes of text, whole characters, make the next line: as many as fit into width (at
// least one character, so that every line takes something), or, where the text goes on, up to
// the last break in the line's second half.
size_t LineBytes(platform::Canvas& canvas, std::string_view text, int width) {
    size_t fits = CharacterLength(text, 0);
    size_t lastBreak = BreaksAfter(text.substr(0, fits)) ? fits : 0;
    while (fits < text.size()) {
        const size_t length = CharacterLength(text, fits);
        if (canvas.TextWidth(text.substr(0, fits + length)) > width) break;
        if (BreaksAfter(text.substr(fits, length))) lastBreak = fits + length;
        fits += length;
    }
    return fits < text.size() && lastBreak > fits / 2 ? lastBreak : fits;
}

}  // namespace

std::vector<std::string> WrapText(platform::Canvas& canvas, std::string_view text, int width,
                                  size_t maxLines) {
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < maxLines) {
        const size_t take = LineBytes(canvas, text, width);
        lines.emplace_back(text.substr(0, take));
        text.remove_prefix(take);
    }
    if (text.empty() || lines.empty()) return lines;
    // Something is left over: the last line gives up room for the ellipsis.
    std::string& last = lines.back();
    while (!last.empty() && canvas.TextWidth(last + std::string(Ellipsis)) > width) {
        size_t start = last.size() - 1;
        while (start > 0 && (static_cast<unsigned char>(last[start]) & 0xC0) == 0x80) --start;
        last.erase(start);
    }
    last += Ellipsis;
    return lines;
}

}  // namespace view

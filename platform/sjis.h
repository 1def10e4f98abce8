#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Text is UTF-8 in memory and Shift-JIS (code page 932) in files and messages; these convert at
// that boundary. A character the other side cannot express becomes '?', so bad bytes from a file
// or a peer never stop a conversion.
std::string Utf8ToSjis(std::string_view utf8);
std::string SjisToUtf8(std::string_view sjis);

// Length of the text once stored as Shift-JIS: the unit of every byte limit of the game.
size_t SjisLength(std::string_view utf8);

// The longest leading part of the text whose Shift-JIS form fits in maxBytes, never splitting a
// character.
std::string CutToSjisBytes(std::string_view utf8, size_t maxBytes);

}  // namespace platform

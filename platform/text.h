#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/surface.h"

namespace platform {

// The font a canvas writes with. Name is the game's face name ("ＭＳ Ｐ明朝" is our Mincho face,
// found through fontconfig); Size is in points at 96 DPI; Color is 0xBBGGRR.
struct Font {
    std::string Name = "ＭＳ Ｐ明朝";
    int Size = 16;
    uint32_t Color = 0xFFFFFF;
};

// Rasterises UTF-8 text onto surfaces with a clear brush (no background box). Rendered strings
// are cached, so the score that is rewritten every frame costs a blit, not a rasterisation.
class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // False when no usable face was found; text then draws nothing and measures 0.
    bool Available() const;
    void TextOut(Surface& surface, int x, int y, std::string_view text, const Font& font);
    int TextWidth(std::string_view text, const Font& font);
    int TextHeight(std::string_view text, const Font& font);
    // Whether the face has a glyph for every character of the text.
    bool HasGlyphs(std::string_view text, const Font& font);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A surface's canvas: the font in force and the operations that use it, as the game's drawing
// code speaks of them.
class Canvas {
public:
    Canvas(Surface& surface, TextRenderer& text) : surface_(surface), text_(text) {}
    Font font;
    void TextOut(int x, int y, std::string_view s) { text_.TextOut(surface_, x, y, s, font); }
    int TextWidth(std::string_view s) { return text_.TextWidth(s, font); }
    int TextHeight(std::string_view s) { return text_.TextHeight(s, font); }

private:
    Surface& surface_;
    TextRenderer& text_;
};

}  // namespace platform

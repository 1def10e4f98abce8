/*
 * Draws and measures text on Surfaces with SDL_ttf. Face names resolve to font files, each file
 * and point size is opened once, and each string is rasterised once into a colourless coverage map
 * kept in a cache that drops the least recently drawn of 256 strings; drawing blends that coverage
 * in the font's colour, so one rendering serves every colour. Widths have their own cache, emptied
 * at once when full. When TTF_Init fails or a face has no file, nothing is drawn and sizes are
 * zero.
 */
#include "platform/text.h"

#include <SDL_ttf.h>

#include <list>
#include <map>
#include <tuple>
#include <vector>

#include "platform/blend.h"
#include "platform/font_files.h"
#include "platform/utf8.h"

namespace platform {

namespace {

// Font sizes are points at 96 DPI, as the layout of every screen assumes.
constexpr int kDpi = 96;
// Enough for every string of a screen and the scores of both seats; the least recently drawn
// string goes first.
constexpr size_t kCachedStrings = 256;

// A rendered string as coverage (0–255 per pixel), independent of its colour.
struct Coverage {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

using CoverageKey = std::tuple<std::string, std::string, int>;  // text, font file, size

// Renders white on transparent and keeps only the alpha byte, the top byte of each ARGB8888 pixel;
// when either SDL step fails, the empty coverage draws nothing.
Coverage Rasterise(TTF_Font* font, const std::string& text) {
    Coverage out;
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return out;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return out;
    out.width = argb->w;
    out.height = argb->h;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < out.width; ++x)
            out.alpha[static_cast<size_t>(y) * out.width + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_FreeSurface(argb);
    return out;
}

// Clips pixel by pixel, so text partly off the surface still draws its visible part; zero coverage
// leaves the destination as it was, though Row still marks every row in range as written.
void BlendCoverage(Surface& surface, int x, int y, const Coverage& glyphs, uint16_t color) {
    for (int row = 0; row < glyphs.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= surface.Height()) continue;
        const uint8_t* alpha = glyphs.alpha.data() + static_cast<size_t>(row) * glyphs.width;
        uint16_t* to = surface.Row(ty);
        for (int col = 0; col < glyphs.width; ++col) {
            const int tx = x + col;
            if (alpha[col] == 0 || tx < 0 || tx >= surface.Width()) continue;
            to[tx] = BlendPixel(to[tx], color, alpha[col]);
        }
    }
}

}  // namespace

struct TextRenderer::Impl {
    bool ttfReady = false;
    // Lookups are kept even when FontFileForFace gives an empty file, so an unknown face is looked
    // up only once.
    std::map<std::string, std::string> faceFiles;  // face name → font file
    // Failed opens stay as null entries, so a font that cannot be opened is not tried again.
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;

    std::list<std::pair<CoverageKey, Coverage>> recent;  // most recently drawn first
    // List iterators stay valid across splice, so a hit reorders recent without touching this map.
    std::map<CoverageKey, decltype(recent)::iterator> cached;
    // Measuring shapes the whole string again; menus centre the same texts every frame.
    std::map<CoverageKey, int> widths;

    ~Impl() {
        for (auto& [key, font] : fonts)
            if (font) TTF_CloseFont(font);
        // Runs after every font has been closed above, and only when TTF_Init succeeded.
        if (ttfReady) TTF_Quit();
    }

    const std::string& FileFor(const std::string& face) {
        auto found = faceFiles.find(face);
        if (found == faceFiles.end()) found = faceFiles.emplace(face, FontFileForFace(face)).first;
        return found->second;
    }

    // Opened once per file and size; a face that fails to open stays null and draws nothing.
    TTF_Font* FontFor(const Font& font) {
        if (!ttfReady) return nullptr;
        const std::string& file = FileFor(font.Name);
        if (file.empty()) return nullptr;
        auto key = std::make_pair(file, font.Size);
        auto found = fonts.find(key);
        if (found == fonts.end())
            found = fonts.emplace(key, TTF_OpenFontDPI(file.c_str(), font.Size, kDpi, kDpi)).first;
        return found->second;
    }

    const Coverage* CoverageFor(std::string_view text, const Font& font) {
        TTF_Font* face = FontFor(font);
        if (!face || text.empty()) return nullptr;
        // The key holds the file, not the face name, so two faces naming one file share their
        // renderings.
        CoverageKey key{std::string(text), FileFor(font.Name), font.Size};
        if (auto hit = cached.find(key); hit != cached.end()) {
            recent.splice(recent.begin(), recent, hit->second);
            return &hit->second->second;
        }
        // At 256 strings the least recently drawn one leaves both the map and the list before the
        // new one goes in, so the count never passes 256.
        if (recent.size() >= kCachedStrings) {
            cached.erase(recent.back().first);
            recent.pop_back();
        }
        // Rasterise reads the text from the key before the key is moved into the map.
        recent.emplace_front(key, Rasterise(face, std::get<0>(key)));
        cached.emplace(std::move(key), recent.begin());
        return &recent.front().second;
    }
};

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {
    impl_->ttfReady = TTF_Init() == 0;
}

TextRenderer::~TextRenderer() = default;

bool TextRenderer::Available() const {
    // Tells whether the default Font resolves to an opened face.
    return impl_->FontFor(Font{}) != nullptr;
}

void TextRenderer::TextOut(Surface& surface, int x, int y, std::string_view text,
                           const Font& font) {
    if (const Coverage* glyphs = impl_->CoverageFor(text, font))
        BlendCoverage(surface, x, y, *glyphs, ColorMatch(font.Color));
}

int TextRenderer::TextWidth(std::string_view text, const Font& font) {
    TTF_Font* face = impl_->FontFor(font);
    if (!face || text.empty()) return 0;
    CoverageKey key{std::string(text), impl_->FileFor(font.Name), font.Size};
    if (const auto hit = impl_->widths.find(key); hit != impl_->widths.end()) return hit->second;
    // The whole width cache is dropped rather than one entry: simpler than a second recency list,
    // and a frame refills it.
    if (impl_->widths.size() >= kCachedStrings) impl_->widths.clear();
    int width = 0;
    // A failed measurement leaves width 0, which is cached like any other width.
    TTF_SizeUTF8(face, std::get<0>(key).c_str(), &width, nullptr);
    impl_->widths.emplace(std::move(key), width);
    return width;
}

// The font's line height, the same for any text.
int TextRenderer::TextHeight(std::string_view /*text*/, const Font& font) {
    TTF_Font* face = impl_->FontFor(font);
    return face ? TTF_FontHeight(face) : 0;
}

bool TextRenderer::HasGlyphs(std::string_view text, const Font& font) {
    TTF_Font* face = impl_->FontFor(font);
    if (!face) return false;
    const auto codePoints = DecodeUtf8(text);
    // Text that is not valid UTF-8 counts as not drawable.
    if (!codePoints) return false;
    // Empty text with an opened face returns true, since no code point is missing.
    for (const uint32_t c : *codePoints)
        if (!TTF_GlyphIsProvided32(face, c)) return false;
    return true;
}

}  // namespace platform

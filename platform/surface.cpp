/*
 * Implements the pixel work of the RGB565 Surface: resizing, filling, clipped copies between
 * surfaces and loading BMP pictures through SDL. Every write goes through Row, SetPixel or Touch,
 * which give the surface a new version and widen the band of written rows that TakeWrittenRows
 * hands out and resets. Draw clips first and then copies row by row, going through a temporary
 * copy when source and destination are the same surface.
 */
#include "platform/surface.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

namespace platform {

// Keeps the top 5, 6 and 5 bits of red, green and blue: 0x0000FF, pure red, gives 31 << 11 =
// 0xF800.
uint16_t ColorMatch(uint32_t bgr) {
    const uint32_t r = bgr & 0xFF, g = (bgr >> 8) & 0xFF, b = (bgr >> 16) & 0xFF;
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

void Surface::SetSize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    // assign sets every pixel to zero, so a resized surface never keeps its old picture.
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    Touch();
}

void Surface::Fill(uint16_t pixel) {
    Touch();
    std::fill(pixels_.begin(), pixels_.end(), pixel);
}

void Surface::FillRect(Rect r, uint16_t pixel) {
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, width_);
    r.bottom = std::min(r.bottom, height_);
    // Each filled row passes through Row, which marks it written; when clamping leaves top at or
    // past bottom, no row is touched and the version stays.
    for (int y = r.top; y < r.bottom; ++y) std::fill(Row(y) + r.left, Row(y) + r.right, pixel);
}

Rect Surface::TakeWrittenRows() {
    // The max keeps the band from inverting when nothing was written since the last call: top 480
    // and bottom 0 give the empty rows [480, 480).
    const Rect written{0, writtenTop_, width_, std::max(writtenTop_, writtenBottom_)};
    // Top at the height and bottom at zero is the empty band that TouchRow's min and max then
    // widen.
    writtenTop_ = height_;
    writtenBottom_ = 0;
    return written;
}

namespace {

// Clips a blit of source's rectangle src to (x, y) against both surfaces; false when nothing of
// it remains.
bool ClipBlit(int& x, int& y, Rect& src, const Surface& source, const Surface& dest) {
    // A negative source edge moves the destination by the same amount: src.left −3 with x 10
    // becomes src.left 0, x 13.
    if (src.left < 0) x -= src.left, src.left = 0;
    if (src.top < 0) y -= src.top, src.top = 0;
    src.right = std::min(src.right, source.Width());
    src.bottom = std::min(src.bottom, source.Height());
    // A negative destination position is taken out of the source instead: x −5 moves src.left
    // right by 5 and x to 0.
    if (x < 0) src.left -= x, x = 0;
    if (y < 0) src.top -= y, y = 0;
    src.right = std::min(src.right, src.left + dest.Width() - x);
    src.bottom = std::min(src.bottom, src.top + dest.Height() - y);
    return src.Width() > 0 && src.Height() > 0;
}

}  // namespace

void Surface::Draw(int x, int y, Rect src, const Surface& source, bool transparent) {
    if (!ClipBlit(x, y, src, source, *this)) return;
    if (&source == this) {
        // Overlapping rectangles of one surface would read pixels already overwritten.
        Surface copy(src.Width(), src.Height());
        copy.TransparentColor = TransparentColor;
        // The copy takes every pixel, key colour included, so the transparent skip happens once,
        // in the second Draw.
        copy.Draw(0, 0, src, *this, false);
        Draw(x, y, copy, transparent);
        return;
    }
    const int w = src.Width();
    const uint16_t key = source.TransparentColor;
    for (int row = src.top; row < src.bottom; ++row) {
        const uint16_t* from = source.Row(row) + src.left;
        uint16_t* to = Row(y + row - src.top) + x;
        if (!transparent) {
            std::memcpy(to, from, static_cast<size_t>(w) * sizeof(uint16_t));
            continue;
        }
        // Written without a branch so the compiler can do it many pixels at a time.
        for (int i = 0; i < w; ++i) to[i] = from[i] != key ? from[i] : to[i];
    }
}

void Surface::Draw(int x, int y, const Surface& source, bool transparent) {
    Draw(x, y, Rect{0, 0, source.Width(), source.Height()}, source, transparent);
}

bool Surface::LoadFromFile(const std::string& path) {
    SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
    if (!loaded) return false;
    // Converting to RGB565 makes each source row the surface's own pixel format; rows are read at
    // pitch steps because SDL may pad them.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB565, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return false;
    // The surface is resized only after both SDL steps have succeeded, so a failed load leaves it
    // as it was.
    SetSize(converted->w, converted->h);
    for (int y = 0; y < height_; ++y) {
        const auto* from = static_cast<const uint8_t*>(converted->pixels) + y * converted->pitch;
        std::memcpy(Row(y), from, static_cast<size_t>(width_) * sizeof(uint16_t));
    }
    SDL_FreeSurface(converted);
    return true;
}

}  // namespace platform

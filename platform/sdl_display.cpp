/*
 * Owns the game window and shows the 640×480 RGB565 back surface in it. Flip narrows each frame to
 * the band of rows that differ from the last shown picture and copies that band into presented_.
 * Present then scales the band through a 65536-entry palette into the window's 32-bit framebuffer
 * and updates only that rectangle. Initialize must run before anything is drawn; it applies the
 * chosen mode and marks the picture stale, so the next present repaints the whole window.
 */
#include "platform/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/integer_scaler.h"

namespace platform {

namespace {

constexpr int kWidth = 640, kHeight = 480;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SdlDisplay::SdlDisplay(bool fullScreen) : fullScreen_(fullScreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL video");
    // A failed window must still undo the video initialisation above, since no destructor runs for
    // an object whose constructor throws.
    try {
        CreateWindow();
    } catch (...) {
        Release();
        throw;
    }
}

SdlDisplay::~SdlDisplay() {
    Release();
}

void SdlDisplay::CreateWindow() {
    // The picture is scaled on the processor into the window's own framebuffer: a 640×480 game
    // needs no 3D driver, and a software one alone would take tens of megabytes.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    const Uint32 mode = fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window_ = SDL_CreateWindow("Tessarok X", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                               kHeight, mode);
    if (!window_) Fail("SDL window");
}

void SdlDisplay::Release() {
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlDisplay::Initialize() {
    if (fullScreen_)
        ShowFullScreen();
    else
        ShowWindowed();
    initialized_ = true;
    stale_ = true;
    if (OnInitialize) OnInitialize();
}

void SdlDisplay::ShowFullScreen() {
    // The windowed position is recorded only when leaving windowed mode, so a repeated full-screen
    // call keeps the earlier position.
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP)) {
        SDL_GetWindowPosition(window_, &windowX_, &windowY_);
        placementRemembered_ = true;
    }
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE);
}

void SdlDisplay::ShowWindowed() {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, kWidth, kHeight);
    if (placementRemembered_)
        SDL_SetWindowPosition(window_, windowX_, windowY_);
    else
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowCursor(SDL_ENABLE);
}

void SdlDisplay::Flip() {
    if (!initialized_ || back_.Width() != kWidth || back_.Height() != kHeight) return;
    const Surface& back = back_;
    // An unchanged version skips all work unless the window needs repainting.
    if (!stale_ && back.Version() == presentedVersion_) return;
    presentedVersion_ = back.Version();
    // Only the band of rows that changed is scaled and sent: a falling piece costs a few rows.
    // Rows nobody wrote since the last flip cannot have changed and are not even compared.
    const Rect written = back_.TakeWrittenRows();
    int first = written.top, last = written.bottom;
    if (stale_) {
        first = 0;
        last = kHeight;
    } else {
        // Trims equal rows off both ends of the written band: if rows 100–139 were written and
        // only 120–125 changed, first becomes 120 and last becomes 126.
        const auto same = [&](int y) {
            return std::equal(back.Row(y), back.Row(y) + kWidth, presented_.Row(y));
        };
        while (first < last && same(first)) ++first;
        // Row first differs here, so the scan below stops at it at the latest.
        if (first == last) return;
        while (same(last - 1)) --last;
    }
    // presented_ then holds what the window shows and is the base for the next comparison.
    presented_.Draw(0, first, {0, first, kWidth, last}, back, false);
    Present(first, last);
}

void SdlDisplay::Invalidate() {
    stale_ = true;
    // An exposed or resized window is repainted at once from presented_, without waiting for the
    // game's next flip.
    if (initialized_ && presented_.Width() == kWidth) Present(0, kHeight);
}

void SdlDisplay::Present(int first, int last) {
    SDL_Surface* frame = SDL_GetWindowSurface(window_);
    if (!frame || frame->format->BytesPerPixel != 4) return;
    if (paletteFormat_ != frame->format->format) BuildPalette(frame->format);
    const FrameLayout layout = FitPicture(frame->w, frame->h, kWidth, kHeight);
    const bool whole = stale_;
    if (SDL_MUSTLOCK(frame)) SDL_LockSurface(frame);
    // A full present clears the letterbox borders to black and repaints every row.
    if (whole) {
        SDL_FillRect(frame, nullptr, SDL_MapRGB(frame->format, 0, 0, 0));
        first = 0;
        last = kHeight;
    }
    ScaleRows(presented_, first, last, static_cast<uint32_t*>(frame->pixels), frame->pitch / 4,
              layout, palette_);
    if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
    if (whole) {
        SDL_UpdateWindowSurface(window_);
    } else {
        // The band in window pixels: at scale 2, rows 120–126 cover 12 pixel rows starting at
        // layout.top + 240.
        const SDL_Rect band{layout.left, layout.top + first * layout.scale, kWidth * layout.scale,
                            (last - first) * layout.scale};
        SDL_UpdateWindowSurfaceRects(window_, &band, 1);
    }
    stale_ = false;
}

void SdlDisplay::BuildPalette(const SDL_PixelFormat* format) {
    palette_.resize(65536);
    for (uint32_t v = 0; v < 65536; ++v) {
        // Widens each channel to 8 bits: red 31 gives 255, and green 32 gives 8160 / 63 = 129.
        const Uint8 r = static_cast<Uint8>(((v >> 11) & 31) * 255 / 31);
        const Uint8 g = static_cast<Uint8>(((v >> 5) & 63) * 255 / 63);
        const Uint8 b = static_cast<Uint8>((v & 31) * 255 / 31);
        palette_[v] = SDL_MapRGB(format, r, g, b);
    }
    paletteFormat_ = format->format;
}

}  // namespace platform

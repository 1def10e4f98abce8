#include "platform/sdl_display.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

constexpr int kWidth = 640, kHeight = 480;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

SdlDisplay::SdlDisplay(bool fullScreen) : fullScreen_(fullScreen) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("SDL video");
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
    // Nearest neighbour, so the scaled picture stays as sharp as the 640×480 one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // A 640×480 picture needs no 3D driver: the software renderer scales it on the processor and
    // keeps the game small, where a software OpenGL driver alone would take tens of megabytes.
    // SDL_RENDER_DRIVER in the environment still picks another renderer.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    const Uint32 mode = fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    window_ = SDL_CreateWindow("Tessarok X", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                               kHeight, mode);
    if (!window_) Fail("SDL window");
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) Fail("SDL renderer");
    SDL_RenderSetLogicalSize(renderer_, kWidth, kHeight);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                 kWidth, kHeight);
    if (!texture_) Fail("SDL texture");
}

void SdlDisplay::Release() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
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
    const size_t pixels = static_cast<size_t>(kWidth) * kHeight;
    if (!stale_ && presented_.size() == pixels &&
        std::equal(presented_.begin(), presented_.end(), back_.Row(0)))
        return;
    presented_.assign(back_.Row(0), back_.Row(0) + pixels);
    Present();
}

void SdlDisplay::Invalidate() {
    stale_ = true;
    if (initialized_ && presented_.size() == static_cast<size_t>(kWidth) * kHeight) Present();
}

void SdlDisplay::Present() {
    stale_ = false;
    SDL_UpdateTexture(texture_, nullptr, presented_.data(), kWidth * static_cast<int>(sizeof(uint16_t)));
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

}  // namespace platform

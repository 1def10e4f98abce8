#pragma once
#include <vector>

#include "platform/display.h"
#include "platform/integer_scaler.h"

struct SDL_Window;
struct SDL_PixelFormat;

namespace platform {

// The one window. Full screen is desktop full screen with the 640×480 picture scaled by the
// largest whole factor that fits, letterboxed and sharp; the window is 640×480 with a border.
// The window lives as long as the display; Finalize and Initialize only change its mode.
class SdlDisplay : public Display {
public:
    explicit SdlDisplay(bool fullScreen);  // throws std::runtime_error when no window can be made
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    bool CanDraw() const override { return initialized_; }
    void Flip() override;
    const Surface& ShownFrame() const override { return presented_; }
    void Initialize() override;
    void Finalize() override { initialized_ = false; }
    bool FullScreen() const override { return fullScreen_; }
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    // The window system lost the window's pixels (exposed, resized): show the picture again.
    void Invalidate();
    bool HasShownAFrame() const { return presentedVersion_ != 0; }

private:
    void Present(int firstRow, int lastRow);
    void BuildPalette(const SDL_PixelFormat* format);
    void CreateWindow();
    void Release();
    void ShowFullScreen();
    void ShowWindowed();

    bool initialized_ = false;
    bool fullScreen_;
    bool placementRemembered_ = false;
    int windowX_ = 0, windowY_ = 0;
    SDL_Window* window_ = nullptr;
    // What the window shows now. A flip of an unchanged picture (the title after its fade-in, a
    // standing menu, most match frames) costs a version check instead of a scaled present.
    Surface presented_{640, 480};
    uint64_t presentedVersion_ = 0;
    Palette565 palette_;
    uint32_t paletteFormat_ = 0;
    bool stale_ = true;
};

}  // namespace platform

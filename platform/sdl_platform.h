#pragma once
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/display.h"
#include "platform/sound.h"

namespace platform {

// The real game: one SDL window showing the 640×480 back surface, desktop full screen (scaled by
// the largest whole factor that fits, letterboxed, nearest-neighbour) or a 640×480 window; the
// SDL_mixer sound device; the message loop with the 1 ms frame timer.
struct SdlPlatform {
    std::unique_ptr<Display> display;
    // Opened by the message loop once the first frame is shown; Initialized() turns false when
    // no audio device opens.
    std::unique_ptr<SoundDevice> sound;
    std::unique_ptr<Application> application;
};

// Throws std::runtime_error with a readable message when no window can be made.
SdlPlatform CreateSdlPlatform(bool fullScreen);

// A message box for an error the game cannot go on after; it needs no window of the game's.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace platform

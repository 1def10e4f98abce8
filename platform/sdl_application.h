#pragma once
#include "platform/application.h"
#include "platform/sdl_gamepads.h"

union SDL_Event;

namespace platform {

// The SDL message loop with the frame timer: between events it sleeps about a millisecond (or as
// long as the game allows), then fires the timer with the whole milliseconds that passed. Once
// the first frame is on screen it opens the sound device and starts listening to gamepads.
class SdlDisplay;
class SdlSound;

class SdlApplication : public Application {
public:
    SdlApplication(SdlDisplay& display, SdlSound& sound) : display_(display), sound_(sound) {}
    void Run(WindowEvents& events) override;
    void Terminate() override { terminated_ = true; }
    void SetTextInput(bool on) override;

private:
    bool Dispatch(const SDL_Event& event, WindowEvents& events);
    int WaitMilliseconds(const WindowEvents& events) const;

    SdlDisplay& display_;
    SdlSound& sound_;
    SdlGamepads pads_;
    bool terminated_ = false;
};

}  // namespace platform

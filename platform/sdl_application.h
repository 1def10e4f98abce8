#pragma once
#include "platform/application.h"

union SDL_Event;

namespace platform {

// The SDL message loop with the frame timer: between events it sleeps about a millisecond (or as
// long as the game allows), then fires the timer with the whole milliseconds that passed.
class SdlDisplay;

class SdlApplication : public Application {
public:
    explicit SdlApplication(SdlDisplay& display) : display_(display) {}
    void Run(WindowEvents& events) override;
    void Terminate() override { terminated_ = true; }
    void SetTextInput(bool on) override;

private:
    bool Dispatch(const SDL_Event& event, WindowEvents& events);

    SdlDisplay& display_;
    bool terminated_ = false;
};

}  // namespace platform

#pragma once
#include "platform/application.h"

namespace platform {

// The SDL message loop with the frame timer: between events it sleeps about a millisecond (or as
// long as the game allows), then fires the timer with the whole milliseconds that passed.
class SdlApplication : public Application {
public:
    void Run(WindowEvents& events) override;
    void Terminate() override { terminated_ = true; }

private:
    bool terminated_ = false;
};

}  // namespace platform

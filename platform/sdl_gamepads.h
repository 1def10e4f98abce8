#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/application.h"
#include "platform/auto_repeat.h"
#include "platform/pad_seats.h"

union SDL_Event;
struct _SDL_GameController;

namespace platform {

// Gamepads through SDL's game-controller API, which knows the button layout of most pads: every
// pad plugged in is opened, the first two play the seats (PadSeats), and their buttons, d-pads
// and left sticks reach the game as PadPressed. Pads come and go at any time.
class SdlGamepads {
public:
    SdlGamepads() = default;
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Starts listening; the pads plugged in already arrive as events, like any plugged in later.
    // Only the first call does anything.
    void Open();
    // Handles the event if it is a pad's and says whether it was. `now` in milliseconds.
    bool Dispatch(const SDL_Event& event, WindowEvents& events, uint64_t now);
    // The repeats of held directions that fell due by now.
    void Repeat(WindowEvents& events, uint64_t now);
    // When the next repeat falls due, if a direction is held.
    std::optional<uint64_t> NextRepeat() const;

private:
    struct Pad {
        _SDL_GameController* controller;
        int32_t id;                      // SDL's instance id
        std::optional<PadButton> stick;  // where the left stick points
        AutoRepeat repeat;               // the held direction
    };
    Pad* Find(int32_t id);
    void Added(int deviceIndex, WindowEvents& events);
    void Removed(int32_t id, WindowEvents& events);
    void Pressed(Pad& pad, PadButton button, WindowEvents& events, uint64_t now);
    void StickMoved(Pad& pad, WindowEvents& events, uint64_t now);

    bool open_ = false;
    PadSeats seats_;
    std::vector<Pad> pads_;
};

}  // namespace platform

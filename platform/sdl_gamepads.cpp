/*
 * Turns SDL game-controller events into PadPressed calls by seat. Each added device is opened and
 * offered a seat through PadSeats. Button presses and left-stick directions pass through Pressed,
 * which drops seatless pads and starts an auto-repeat for directions. The message loop calls
 * Repeat to send held-direction repeats that fell due and NextRepeat to learn how long it may
 * sleep. Controllers are closed on removal or in the destructor.
 */
#include "platform/sdl_gamepads.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "platform/pad_stick.h"

namespace platform {

namespace {

struct ButtonName {
    SDL_GameControllerButton sdl;
    PadButton pad;
};
// Any SDL button outside this table, such as the left shoulder, is ignored by ButtonOf.
constexpr std::array<ButtonName, 11> Buttons{{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::Up},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::Right},
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
}};

std::optional<PadButton> ButtonOf(uint8_t sdlButton) {
    for (const ButtonName& b : Buttons)
        if (b.sdl == sdlButton) return b.pad;
    return std::nullopt;
}

bool IsDirection(PadButton b) {
    return b == PadButton::Up || b == PadButton::Down || b == PadButton::Left ||
           b == PadButton::Right;
}

}  // namespace

SdlGamepads::~SdlGamepads() {
    for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
    if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open() {
    if (open_) return;
    // A failed initialisation leaves open_ false, so the next call tries again.
    open_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlGamepads::Pad* SdlGamepads::Find(int32_t id) {
    const auto found = std::ranges::find(pads_, id, &Pad::id);
    return found == pads_.end() ? nullptr : &*found;
}

bool SdlGamepads::Dispatch(const SDL_Event& event, WindowEvents& events, uint64_t now) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Added(event.cdevice.which, events);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Removed(event.cdevice.which, events);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            Pad* pad = Find(event.cbutton.which);
            const auto button = ButtonOf(event.cbutton.button);
            if (!pad || !button) return true;
            if (event.type == SDL_CONTROLLERBUTTONDOWN)
                Pressed(*pad, *button, events, now);
            else
                pad->repeat.Release(static_cast<int>(*button));
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (Pad* pad = Find(event.caxis.which)) StickMoved(*pad, events, now);
            return true;
        default:
            return false;
    }
}

void SdlGamepads::Added(int deviceIndex, WindowEvents& events) {
    // deviceIndex only serves to open the device; from then on the pad is known by its instance
    // id, which removal, button and axis events carry.
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) return;
    const int32_t id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (Find(id)) {  // announced twice: the open above only raised its count
        SDL_GameControllerClose(controller);
        return;
    }
    // A third pad is still opened and listed, so its removal closes it, but it gets no seat and
    // Pressed drops its input.
    pads_.push_back({controller, id, std::nullopt, AutoRepeat()});
    const char* name = SDL_GameControllerName(controller);
    if (const auto seat = seats_.Attach(id)) events.PadAttached(*seat, name ? name : "");
}

void SdlGamepads::Removed(int32_t id, WindowEvents& events) {
    Pad* pad = Find(id);
    if (!pad) return;
    SDL_GameControllerClose(pad->controller);
    // The Pad found above is gone after this, so only id is used below.
    std::erase_if(pads_, [id](const Pad& p) { return p.id == id; });
    if (const auto seat = seats_.Detach(id)) events.PadDetached(*seat);
}

void SdlGamepads::Pressed(Pad& pad, PadButton button, WindowEvents& events, uint64_t now) {
    const auto seat = seats_.SeatOf(pad.id);
    if (!seat) return;
    // Only directions auto-repeat; other buttons send one press each.
    if (IsDirection(button)) pad.repeat.Press(static_cast<int>(button), now);
    events.PadPressed(*seat, button);
}

void SdlGamepads::StickMoved(Pad& pad, WindowEvents& events, uint64_t now) {
    const auto direction =
        StickDirection(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTX),
                       SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY));
    // Any axis motion lands here, but only a change of the left stick's direction acts: moving
    // from Left to Up releases Left's repeat and presses Up once.
    if (direction == pad.stick) return;
    if (pad.stick) pad.repeat.Release(static_cast<int>(*pad.stick));
    pad.stick = direction;
    // Back in the dead zone, direction is empty and the pad only releases.
    if (direction) Pressed(pad, *direction, events, now);
}

void SdlGamepads::Repeat(WindowEvents& events, uint64_t now) {
    for (Pad& pad : pads_) {
        const auto seat = seats_.SeatOf(pad.id);
        const int due = pad.repeat.Due(now);
        if (!seat || due == 0) continue;
        const auto held = static_cast<PadButton>(*pad.repeat.Held());
        // A due count of 3 sends three presses of the held direction in a row.
        for (int i = 0; i < due; ++i) events.PadPressed(*seat, held);
    }
}

std::optional<uint64_t> SdlGamepads::NextRepeat() const {
    std::optional<uint64_t> next;
    for (const Pad& pad : pads_) {
        const auto due = pad.repeat.NextDue();
        // Keeps the earliest pending repeat over all pads.
        if (due && (!next || *due < *next)) next = due;
    }
    return next;
}

}  // namespace platform

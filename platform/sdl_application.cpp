#include "platform/sdl_application.h"

#include <SDL.h>

#include <algorithm>

#include "platform/keys.h"
#include "platform/sdl_display.h"

namespace platform {

// Returns false when the program is to end.
bool SdlApplication::Dispatch(const SDL_Event& event, WindowEvents& events) {
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN: {
            const Uint16 mod = event.key.keysym.mod;
            const uint16_t key = VirtualKeyFromScancode(event.key.keysym.scancode, mod & KMOD_NUM);
            if (key == VK_RETURN && (mod & KMOD_ALT)) {
                events.ToggleDisplayMode();
            } else if (key != 0) {
                events.ModifierKeys(mod & KMOD_SHIFT, mod & KMOD_ALT);
                events.FormKeyDown(key);
            }
            return true;
        }
        case SDL_TEXTINPUT:
            events.TextTyped(event.text.text);
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                display_.Invalidate();
            return true;
        default:
            return true;
    }
}

void SdlApplication::SetTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlApplication::Run(WindowEvents& events) {
    terminated_ = false;
    Uint64 lastFiring = SDL_GetTicks64();
    SDL_Event event;
    while (!terminated_) {
        if (SDL_WaitEventTimeout(&event, std::max(events.TimerIdleMilliseconds(), 1))) {
            do {
                if (!Dispatch(event, events)) return;
            } while (!terminated_ && SDL_PollEvent(&event));
        }
        const Uint64 now = SDL_GetTicks64();
        if (now > lastFiring && !terminated_) {
            events.OnFrameTimer(static_cast<int>(now - lastFiring));
            lastFiring = now;
        }
    }
}

}  // namespace platform

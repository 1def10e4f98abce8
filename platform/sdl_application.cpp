/*
 * Runs the SDL event loop. Each pass sleeps until an event arrives or the frame timer or a pad
 * repeat is due, and drains all queued events through Dispatch. It then fires the frame timer with
 * the whole milliseconds that passed and sends the pad repeats that fell due.
 */
#include "platform/sdl_application.h"

#include <SDL.h>

#include <algorithm>

#include "platform/keys.h"
#include "platform/sdl_display.h"
#include "platform/sdl_sound.h"

namespace platform {

// Returns false when the program is to end.
bool SdlApplication::Dispatch(const SDL_Event& event, WindowEvents& events) {
    // Pads see each event first; only the events they decline reach the switch below.
    if (pads_.Dispatch(event, events, SDL_GetTicks64())) return true;
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN: {
            const Uint16 mod = event.key.keysym.mod;
            const uint16_t key = VirtualKeyFromScancode(event.key.keysym.scancode, mod & KMOD_NUM);
            // Alt+Enter toggles the display mode and is not sent on as a key.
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

// Until the frame timer is worth firing or a held direction of a pad repeats.
int SdlApplication::WaitMilliseconds(const WindowEvents& events) const {
    // At least 1 ms, so the wait is never a zero-timeout poll.
    int wait = std::max(events.TimerIdleMilliseconds(), 1);
    if (const auto repeat = pads_.NextRepeat()) {
        const Uint64 now = SDL_GetTicks64();
        // A repeat due in 30 ms with 16 ms of timer idle waits 16; an overdue repeat waits 1.
        wait = std::clamp(static_cast<int>(*repeat > now ? *repeat - now : 0), 1, wait);
    }
    return wait;
}

void SdlApplication::Run(WindowEvents& events) {
    terminated_ = false;
    Uint64 lastFiring = SDL_GetTicks64();
    SDL_Event event;
    while (!terminated_) {
        if (SDL_WaitEventTimeout(&event, WaitMilliseconds(events))) {
            do {
                if (!Dispatch(event, events)) return;
            } while (!terminated_ && SDL_PollEvent(&event));
        }
        const Uint64 now = SDL_GetTicks64();
        // Ticks are whole milliseconds, so OnFrameTimer always receives at least 1.
        if (now > lastFiring && !terminated_) {
            events.OnFrameTimer(static_cast<int>(now - lastFiring));
            lastFiring = now;
            // These calls repeat on every firing from then on; each Open returns early once its
            // device is open or, for sound, known to be missing.
            if (display_.HasShownAFrame()) {
                sound_.Open();
                pads_.Open();
            }
        }
        if (!terminated_) pads_.Repeat(events, now);
    }
}

}  // namespace platform

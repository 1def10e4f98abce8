#pragma once
#include <cstdint>
#include <string>

#include "platform/pad_button.h"

namespace platform {

// What the window delivers to the game, all on the main thread and never overlapping.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    // The frame timer: lagCount is the milliseconds since the previous firing, at least 1.
    virtual void OnFrameTimer(int lagCount) = 0;
    // A key-down (auto-repeat included) as a Windows virtual-key code. Alt+Enter never arrives
    // here: the application toggles the display mode through ToggleDisplayMode instead.
    virtual void FormKeyDown(uint16_t key) = 0;
    virtual void ToggleDisplayMode() = 0;
    // Text typed while the name-entry box is shown (UTF-8).
    virtual void TextTyped(const std::string& /*utf8*/) {}
    // Whether Shift and Alt are held, told before every FormKeyDown: the connection pages go
    // back a field on Shift+Tab and take Alt and a letter as a caption's shortcut.
    virtual void ModifierKeys(bool /*shift*/, bool /*alt*/) {}
    // A gamepad's button or direction went down; a held direction repeats like a held key. The
    // first pad plugged in plays seat 0, the second seat 1.
    virtual void PadPressed(int /*seat*/, PadButton /*button*/) {}
    // A pad was plugged in for the seat (with the name the pad gives itself), or pulled out.
    virtual void PadAttached(int /*seat*/, const std::string& /*name*/) {}
    virtual void PadDetached(int /*seat*/) {}
    // How long the message loop may sleep before the next OnFrameTimer is worth firing. Waking
    // every millisecond costs a few per cent of a core on its own; the frame loop, which knows
    // when its next tick falls due, can let an idle game sleep until then. Key presses wake the
    // loop at once whatever this says.
    virtual int TimerIdleMilliseconds() const { return 1; }
};

// The message loop: runs until Terminate or the window closes.
class Application {
public:
    virtual ~Application() = default;
    virtual void Run(WindowEvents& events) = 0;
    virtual void Terminate() = 0;
    // Switches text input, and with it the input method, on or off.
    virtual void SetTextInput(bool on) = 0;
};

}  // namespace platform

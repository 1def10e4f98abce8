#pragma once
#include <functional>

#include "platform/surface.h"

namespace platform {

// The 640×480 16-bit display. The back surface keeps its content across Flip: the game draws only
// what changed since the previous frame.
class Display {
public:
    virtual ~Display() = default;

    virtual bool CanDraw() const = 0;
    virtual void Flip() = 0;
    // Switching between full screen and a window is Finalize, SetFullScreen, Initialize.
    virtual void Initialize() = 0;
    virtual void Finalize() = 0;
    virtual bool FullScreen() const = 0;
    virtual void SetFullScreen(bool on) = 0;

    Surface& Back() { return back_; }
    // The picture of the last Flip, as the player saw it; the back surface may have moved on
    // since (a menu key clears it to its background after the frame was shown).
    virtual const Surface& ShownFrame() const { return back_; }
    // Raised after every Initialize (the game creates its background surfaces there).
    std::function<void()> OnInitialize;

protected:
    Surface back_{640, 480};
};

}  // namespace platform

#pragma once
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/sound.h"

namespace platform {

// No window: the back surface is real memory and Flip only counts, or, where a script takes
// screenshots, also keeps the frame shown.
class HeadlessDisplay : public Display {
public:
    bool CanDraw() const override { return initialized_; }
    void Flip() override;
    void Initialize() override;
    void Finalize() override { initialized_ = false; }
    bool FullScreen() const override { return fullScreen_; }
    void SetFullScreen(bool on) override { fullScreen_ = on; }
    const Surface& ShownFrame() const override { return KeepShownFrame ? shown_ : back_; }
    int Flips = 0;
    // Copying every flipped frame costs a frame's worth of memory traffic: only scripts ask.
    bool KeepShownFrame = false;

private:
    bool initialized_ = false;
    bool fullScreen_ = true;
    Surface shown_;
};

// No device: what the game played and stopped is written to a log, in order.
struct SoundLogEntry {
    std::string Action;  // "play" or "stop"
    std::string Name;
};

class HeadlessSound : public SoundDevice {
public:
    bool Initialized() const override { return true; }
    bool AddSound(const std::string& name, const std::string& file, bool looped, int maxPlaying,
                  int volume) override;
    int IndexOfSound(std::string_view name) const override;
    int SoundCount() const override { return static_cast<int>(names_.size()); }
    void PlaySound(int index) override;
    void StopSound(int index) override;
    std::vector<SoundLogEntry> Log;

private:
    std::vector<std::string> names_;
};

}  // namespace platform

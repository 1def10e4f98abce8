#pragma once
#include <string>
#include <string_view>

namespace platform {

// Named sound effects played from wave files, each with a small pool of voices.
class SoundDevice {
public:
    virtual ~SoundDevice() = default;

    virtual bool Initialized() const = 0;
    // volume in hundredths of a decibel (the game uses −200). A file that cannot be read adds
    // nothing and returns false.
    virtual bool AddSound(const std::string& name, const std::string& file, bool looped,
                          int maxPlaying, int volume) = 0;
    // Case-insensitive; −1 when no item bears the name.
    virtual int IndexOfSound(std::string_view name) const = 0;
    virtual int SoundCount() const = 0;
    // A looped item restarts from the beginning; otherwise an idle voice plays, a new voice is
    // added below the maximum, or the oldest voice restarts.
    virtual void PlaySound(int index) = 0;
    virtual void StopSound(int index) = 0;
};

}  // namespace platform

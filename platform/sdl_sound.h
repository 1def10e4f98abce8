#pragma once
#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/voice_pool.h"

struct Mix_Chunk;

namespace platform {

// Sound effects through SDL_mixer. Every voice is a mixer channel of its own, reserved when the
// item is added, so a voice's state is simply whether its channel plays. Without an audio device
// every operation does nothing.
class SdlSound : public SoundDevice {
public:
    SdlSound();
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool Initialized() const override { return open_; }
    bool AddSound(const std::string& name, const std::string& file, bool looped, int maxPlaying,
                  int volume) override;
    int IndexOfSound(std::string_view name) const override;
    int SoundCount() const override { return static_cast<int>(items_.size()); }
    void PlaySound(int index) override;
    void StopSound(int index) override;

private:
    struct Item {
        std::string name;
        Mix_Chunk* chunk;
        bool looped;
        int firstChannel;
        VoicePool voices;
    };
    bool open_ = false;
    int channels_ = 0;
    std::vector<Item> items_;
};

}  // namespace platform

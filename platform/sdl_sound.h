#pragma once
#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/voice_pool.h"

struct Mix_Chunk;

namespace platform {

// Sound effects through SDL_mixer. Every voice is a mixer channel of its own, reserved when the
// item is added, so a voice's state is simply whether its channel plays.
//
// The device is opened by Open, once the first frame is on screen: the audio library may spend a
// quarter of a second probing its back ends, and the title is not to wait for it. Until then
// items are listed (their files checked) and plays wait their turn; without a device every
// operation does nothing.
class SdlSound : public SoundDevice {
public:
    SdlSound() = default;
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Opens the device, loads the items listed so far and starts the plays that waited. Without a
    // device it says so in one line on standard error, and nothing of the audio library's own
    // complaints reaches the terminal. Only the first call does anything.
    void Open();

    // True until the device is known to be missing: items listed before Open are played then.
    bool Initialized() const override { return state_ != State::Unavailable; }
    bool AddSound(const std::string& name, const std::string& file, bool looped, int maxPlaying,
                  int volume) override;
    int IndexOfSound(std::string_view name) const override;
    int SoundCount() const override { return static_cast<int>(items_.size()); }
    void PlaySound(int index) override;
    void StopSound(int index) override;
    // Whether any voice of the item sounds now (a play before Open counts once it has begun).
    bool Playing(int index) const;

private:
    enum class State { Waiting, Open, Unavailable };
    struct Item {
        std::string name;
        std::string file;
        Mix_Chunk* chunk;
        bool looped;
        int volume;
        int firstChannel;
        VoicePool voices;
    };
    bool LoadChunk(Item& item);
    void Start(int index);

    State state_ = State::Waiting;
    int channels_ = 0;
    std::vector<Item> items_;
    std::vector<int> waitingPlays_;  // item indexes played before the device opened, in order
};

}  // namespace platform

#include "platform/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/names.h"

namespace platform {

namespace {

// Volume is in hundredths of a decibel below full scale (the game uses −200, about 0.79).
int MixerVolume(int hundredthsOfDecibel) {
    const double gain = std::pow(10.0, hundredthsOfDecibel / 2000.0);
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

}  // namespace

SdlSound::SdlSound() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    open_ = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
    if (!open_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(0);
}

SdlSound::~SdlSound() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (Item& item : items_) Mix_FreeChunk(item.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::AddSound(const std::string& name, const std::string& file, bool looped,
                        int maxPlaying, int volume) {
    if (!open_) return false;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return false;
    Mix_VolumeChunk(chunk, MixerVolume(volume));
    VoicePool voices(looped ? 1 : maxPlaying);
    items_.push_back(Item{name, chunk, looped, channels_, voices});
    channels_ += voices.MaxPlaying();
    Mix_AllocateChannels(channels_);
    return true;
}

int SdlSound::IndexOfSound(std::string_view name) const {
    const auto found = std::ranges::find_if(
        items_, [name](const Item& item) { return SameNameIgnoringCase(item.name, name); });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void SdlSound::PlaySound(int index) {
    if (index < 0 || index >= SoundCount()) return;
    Item& item = items_[index];
    if (item.looped) {
        Mix_HaltChannel(item.firstChannel);
        Mix_PlayChannel(item.firstChannel, item.chunk, -1);
        return;
    }
    const int voice =
        item.voices.NextVoice([&item](int v) { return Mix_Playing(item.firstChannel + v) != 0; });
    Mix_HaltChannel(item.firstChannel + voice);
    Mix_PlayChannel(item.firstChannel + voice, item.chunk, 0);
}

void SdlSound::StopSound(int index) {
    if (index < 0 || index >= SoundCount()) return;
    const Item& item = items_[index];
    for (int v = 0; v < item.voices.MaxPlaying(); ++v) Mix_HaltChannel(item.firstChannel + v);
}

}  // namespace platform

/*
 * Plays effects through SDL_mixer with the device opened late. Before Open, AddSound checks and
 * lists items and PlaySound queues their indexes; Open starts the device, loads every listed item
 * and replays the queue in order. Each item owns a run of consecutive mixer channels from
 * firstChannel, one per voice, so playing, stopping and the playing check address just those
 * channels. If no device opens, both lists are dropped.
 */
#include "platform/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/names.h"

namespace platform {

namespace {

// Volume is in hundredths of a decibel below full scale (the game uses −200, about 0.79).
int MixerVolume(int hundredthsOfDecibel) {
    // −200 gives 10^−0.1 ≈ 0.794, which turns MIX_MAX_VOLUME 128 into 102.
    const double gain = std::pow(10.0, hundredthsOfDecibel / 2000.0);
    return std::clamp(static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

// Standard error goes nowhere while it stands: the audio library's back ends (ALSA above all)
// report every failed probe on the terminal, which tells a player without a sound card nothing.
class QuietStandardError {
public:
    QuietStandardError() {
        // Output buffered before the redirection is flushed first, so it still reaches the
        // terminal.
        std::fflush(stderr);
        // If dup fails, saved_ is −1 and the destructor leaves standard error redirected.
        saved_ = dup(STDERR_FILENO);
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_;
};

// Whether the file holds a wave SDL can read, without a device to convert it for.
bool ReadableWave(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &samples, &length)) return false;
    SDL_FreeWAV(samples);
    return true;
}

}  // namespace

SdlSound::~SdlSound() {
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    for (Item& item : items_)
        if (item.chunk) Mix_FreeChunk(item.chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlSound::Open() {
    if (state_ != State::Waiting) return;
    bool opened = false;
    {
        // The inner scope restores standard error before the one-line message below is printed.
        QuietStandardError quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        // 44.1 kHz, native-endian 16-bit, stereo, 1024-sample buffer; if the mixer fails, the
        // audio subsystem is released again.
        if (opened && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            opened = false;
        }
    }
    if (!opened) {
        std::fprintf(stderr, "tessarok: no sound device, sound is off (%s)\n", SDL_GetError());
        state_ = State::Unavailable;
        // With items_ empty, SoundCount is 0, so the range checks reject every later index.
        items_.clear();
        waitingPlays_.clear();
        return;
    }
    state_ = State::Open;
    Mix_AllocateChannels(channels_);
    // An item whose load fails keeps a null chunk, and Start skips it.
    for (Item& item : items_) LoadChunk(item);
    for (const int index : waitingPlays_) Start(index);
    waitingPlays_.clear();
}

bool SdlSound::LoadChunk(Item& item) {
    item.chunk = Mix_LoadWAV(item.file.c_str());
    if (item.chunk) Mix_VolumeChunk(item.chunk, MixerVolume(item.volume));
    return item.chunk != nullptr;
}

bool SdlSound::AddSound(const std::string& name, const std::string& file, bool looped,
                        int maxPlaying, int volume) {
    if (state_ == State::Unavailable || !ReadableWave(file)) return false;
    // A looped item always gets one voice, whatever maxPlaying says.
    const VoicePool voices(looped ? 1 : maxPlaying);
    // firstChannel is the number of channels reserved so far: items of 1 and 3 voices take channel
    // 0 and channels 1–3, and the next item starts at 4.
    Item item{name, file, nullptr, looped, volume, channels_, voices};
    // Once the device is open, an item that cannot load is refused and reserves no channels.
    if (state_ == State::Open && !LoadChunk(item)) return false;
    items_.push_back(std::move(item));
    channels_ += voices.MaxPlaying();
    if (state_ == State::Open) Mix_AllocateChannels(channels_);
    return true;
}

int SdlSound::IndexOfSound(std::string_view name) const {
    const auto found = std::ranges::find_if(
        items_, [name](const Item& item) { return SameNameIgnoringCase(item.name, name); });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void SdlSound::PlaySound(int index) {
    if (index < 0 || index >= SoundCount()) return;
    if (state_ == State::Waiting)
        waitingPlays_.push_back(index);
    else
        Start(index);
}

void SdlSound::Start(int index) {
    Item& item = items_[index];
    if (!item.chunk) return;
    if (item.looped) {
        Mix_HaltChannel(item.firstChannel);
        Mix_PlayChannel(item.firstChannel, item.chunk, -1);
        return;
    }
    // VoicePool picks the voice from which channels still play; that channel is halted first, so a
    // busy voice restarts.
    const int voice =
        item.voices.NextVoice([&item](int v) { return Mix_Playing(item.firstChannel + v) != 0; });
    Mix_HaltChannel(item.firstChannel + voice);
    Mix_PlayChannel(item.firstChannel + voice, item.chunk, 0);
}

void SdlSound::StopSound(int index) {
    if (index < 0 || index >= SoundCount()) return;
    if (state_ == State::Waiting) {
        // Drops every queued play of the item, so none of them sounds when the device opens.
        std::erase(waitingPlays_, index);
        return;
    }
    const Item& item = items_[index];
    for (int v = 0; v < item.voices.MaxPlaying(); ++v) Mix_HaltChannel(item.firstChannel + v);
}

bool SdlSound::Playing(int index) const {
    // Queued plays do not count until Open has started them.
    if (state_ != State::Open || index < 0 || index >= SoundCount()) return false;
    const Item& item = items_[index];
    for (int v = 0; v < item.voices.MaxPlaying(); ++v)
        if (Mix_Playing(item.firstChannel + v)) return true;
    return false;
}

}  // namespace platform

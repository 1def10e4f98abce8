/*
 * Hands out voice indices for one sound, adding voices up to the cap and otherwise restarting the
 * voice with the oldest start stamp.
 */
#include "platform/voice_pool.h"

#include <algorithm>

namespace platform {

int VoicePool::NextVoice(const std::function<bool(int voice)>& busy) {
    int voice = 0;
    while (voice < VoiceCount() && busy(voice)) ++voice;
    if (voice == VoiceCount()) {
        if (VoiceCount() < max_)
            started_.push_back(0);
        else
            voice = static_cast<int>(std::ranges::min_element(started_) - started_.begin());
    }
    started_[voice] = ++plays_;
    return voice;
}

}  // namespace platform

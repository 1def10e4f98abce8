#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// Which voice of a sound plays next: the first idle voice; when all are busy a new voice while
// fewer than maxPlaying exist; else the voice that started longest ago, which restarts.
class VoicePool {
public:
    explicit VoicePool(int maxPlaying) : max_(maxPlaying < 1 ? 1 : maxPlaying) {}

    int MaxPlaying() const { return max_; }
    int VoiceCount() const { return static_cast<int>(started_.size()); }
    // Picks the voice and notes that it starts now.
    int NextVoice(const std::function<bool(int voice)>& busy);

private:
    int max_;
    std::vector<uint64_t> started_;  // per voice: when it last started, in plays
    uint64_t plays_ = 0;
};

}  // namespace platform

/*
 * Tracks one held input and counts its repeats against millisecond times. Press arms the first
 * repeat, and Due counts the repeats that have passed and moves past them.
 */
#include "platform/auto_repeat.h"

namespace platform {

void AutoRepeat::Press(int input, uint64_t now) {
    held_ = input;
    next_ = now + DelayMs;
}

void AutoRepeat::Release(int input) {
    if (held_ == input) held_.reset();
}

int AutoRepeat::Due(uint64_t now) {
    if (!held_ || now < next_) return 0;
    // For example, with next_ 1000 and now 1070 there are 70/33+1 = 3 repeats, and next_ becomes
    // 1099.
    const uint64_t count = (now - next_) / IntervalMs + 1;
    next_ += count * IntervalMs;
    return static_cast<int>(count);
}

std::optional<uint64_t> AutoRepeat::NextDue() const {
    if (!held_) return std::nullopt;
    return next_;
}

}  // namespace platform

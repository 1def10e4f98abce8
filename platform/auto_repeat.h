#pragma once
#include <cstdint>
#include <optional>

namespace platform {

// A held input repeats as the desktop repeats a held key: a first repeat after a pause, then at a
// steady rate. Only the input pressed last repeats, as on a keyboard. Times in milliseconds.
class AutoRepeat {
public:
    static constexpr uint64_t DelayMs = 500;    // the common desktop default
    static constexpr uint64_t IntervalMs = 33;  // about 30 a second

    // Starts repeating `input` (any small number the caller chooses).
    void Press(int input, uint64_t now);
    // Stops the repeat if `input` is the one repeating.
    void Release(int input);
    // How many repeats of the held input fell due by now; advances past them.
    int Due(uint64_t now);
    // The repeating input, if any.
    std::optional<int> Held() const { return held_; }
    // When the next repeat falls due, if any input is held.
    std::optional<uint64_t> NextDue() const;

private:
    std::optional<int> held_;
    uint64_t next_ = 0;
};

}  // namespace platform

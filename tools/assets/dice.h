#pragma once

#include <cstdint>

namespace assets {

// The generator's own random numbers (xorshift32): the same seed makes the same pictures and
// sounds on every build machine.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed ? seed : 0x2545F491u) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // A whole number in 0 … n−1.
    int Below(int n) { return int(Next() % uint32_t(n)); }
    // A real number in [0, 1).
    double Unit() { return (Next() >> 8) * (1.0 / 16777216.0); }
    // A real number in [−1, 1).
    double Signed() { return Unit() * 2.0 - 1.0; }

private:
    uint32_t state_;
};

}  // namespace assets

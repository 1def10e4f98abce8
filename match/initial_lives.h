#pragma once
#include <cstdint>

namespace match {

// The lives a seat may start a match with. The options menu offers 1 to 3, but a settings file
// or a replay may hold more; beyond 99 (or below 1) the number can only be damage, and a match
// that starts with two billion lives never ends.
constexpr int32_t MinInitialLives = 1;
constexpr int32_t MaxInitialLives = 99;
constexpr int32_t DefaultInitialLives = 3;

constexpr bool IsValidInitialLives(int32_t lives) {
    return lives >= MinInitialLives && lives <= MaxInitialLives;
}

// What a reader makes of a stored count: itself when it is valid, else the default.
constexpr int32_t InitialLivesOrDefault(int32_t lives) {
    return IsValidInitialLives(lives) ? lives : DefaultInitialLives;
}

}  // namespace match

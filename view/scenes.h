#pragma once
#include <cstdint>

namespace view {

// The scene byte values the effects switch to. The shell owns the scene byte and its full table;
// these numbers are the same ones.
enum SceneCode : uint8_t {
    SceneMatch = 5,
    SceneResult = 9,
    SceneEffect = 17,
};

}  // namespace view

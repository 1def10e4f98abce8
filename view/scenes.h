#pragma once
#include <cstdint>

namespace view {

// The scene byte values the drawing switches to or tells apart. The shell owns the scene byte and
// its full table; these numbers are the same ones.
enum SceneCode : uint8_t {
    SceneMatch = 5,
    SceneResult = 9,
    ScenePause = 12,
    SceneQuitQuestion = 13,
    SceneEffect = 17,
    SceneDisconnected = 18,
};

}  // namespace view

#pragma once
#include <cstdint>

#include "view/screen.h"

namespace view {

// The line drawn over a standing match: "Pause", the quit question or the lost connection.
void DrawSceneMessage(Screen& screen, uint8_t scene);

}  // namespace view

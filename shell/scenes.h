#pragma once
#include <cstdint>

namespace shell {

// The scene byte: everything the game shows is one of these.
enum Scene : uint8_t {
    SceneMainMenu = 0,
    ScenePlayerSelect = 1,
    SceneRecords = 2,
    ScenePlayerManagement = 3,
    SceneTitle = 4,
    SceneMatch = 5,
    SceneOptions = 6,
    SceneKeyConfig = 7,
    SceneMenuWipe = 8,
    SceneResult = 9,
    SceneRanking = 10,
    SceneFrozen = 11,
    ScenePause = 12,
    SceneQuitQuestion = 13,
    SceneConnecting = 14,
    SceneCredits = 15,
    SceneComputerMenu = 16,
    SceneEffect = 17,
    SceneDisconnected = 18,
    SceneNetworkMenu = 19,
};

// Alt+Enter switches the display only where a full repaint is cheap and safe.
bool DisplayModeToggleAllowed(uint8_t scene);

}  // namespace shell

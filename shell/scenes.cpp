/*
 * Decides whether Alt+Enter may switch the display mode in a scene: eleven scenes are listed, and
 * any other scene byte, including an unknown one, is refused.
 */
#include "shell/scenes.h"

namespace shell {

bool DisplayModeToggleAllowed(uint8_t scene) {
    switch (scene) {
        case SceneMainMenu:
        case ScenePlayerSelect:
        case SceneTitle:
        case SceneMatch:
        case SceneOptions:
        case ScenePause:
        case SceneQuitQuestion:
        case SceneCredits:
        case SceneComputerMenu:
        case SceneDisconnected:
        case SceneNetworkMenu:
            return true;
        default:
            return false;
    }
}

}  // namespace shell

/*
 * Writes the scene's message line in the yellow HUD face at y 240. The two long Japanese lines
 * start further left, at x 122, and any other scene draws nothing.
 */
#include "view/scene_message.h"

#include "view/hud.h"
#include "view/scenes.h"

namespace view {

void DrawSceneMessage(Screen& screen, uint8_t scene) {
    platform::Canvas canvas = HudCanvas(screen);
    switch (scene) {
        case ScenePause:
            canvas.TextOut(288, 240, "Pause");
            break;
        case SceneQuitQuestion:
            canvas.TextOut(122, 240, "もう一度Escapeを押すとゲームを終了します");
            break;
        case SceneDisconnected:
            canvas.TextOut(122, 240, "相手プレーヤーが切断したようです。ESCを押してください。");
            break;
        default:
            break;
    }
}

}  // namespace view

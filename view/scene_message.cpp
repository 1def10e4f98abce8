#include "view/scene_message.h"

namespace view {

namespace {

constexpr uint8_t PauseScene = 12;
constexpr uint8_t QuitQuestionScene = 13;
constexpr uint8_t DisconnectedScene = 18;

}  // namespace

void DrawSceneMessage(Screen& screen, uint8_t scene) {
    platform::Canvas canvas = screen.Canvas();
    canvas.font = {"ＭＳ Ｐ明朝", 16, 0x00FFFF};  // the HUD's yellow
    switch (scene) {
        case PauseScene:
            canvas.TextOut(288, 240, "Pause");
            break;
        case QuitQuestionScene:
            canvas.TextOut(122, 240, "もう一度Escapeを押すとゲームを終了します");
            break;
        case DisconnectedScene:
            canvas.TextOut(122, 240, "相手プレーヤーが切断したようです。ESCを押してください。");
            break;
        default:
            break;
    }
}

}  // namespace view

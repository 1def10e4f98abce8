// The lost connection (scene 18): the other player went away during a match.
#include "net/network_game.h"
#include "platform/keys.h"
#include "view/scene_message.h"

namespace net {

void NetworkGame::ShowLostConnection() {
    shell_.SetScene(SceneDisconnected);
    view::Screen& screen = shell_.Screen();
    view::DrawSceneMessage(screen, SceneDisconnected);
    screen.display.Flip();
}

// Only Escape leaves, closing the session, for the main menu as every match leaves.
void NetworkGame::DisconnectedKeys(uint16_t key) {
    if (key != platform::VK_ESCAPE) return;
    CloseSession();
    EndNetworkPlay();
    shell_.ReturnToMainMenu();
}

}  // namespace net

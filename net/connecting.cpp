// Scene 14 while a session opens: the connection pages, or a lobby's connection under way.
#include "net/connection_pages_view.h"
#include "net/network_game.h"

namespace net {

void NetworkGame::ConnectingFrame() {
    const uint8_t options = shell_.Match().OptionFlags;
    if (pages_) {
        pages_->Frame(shell_.Ticks());
        DrawConnectionPages(shell_.Screen(), options, *pages_, shell_.Ticks());
    } else if (opening_ && Lobby) {
        DrawConnectingNotice(shell_.Screen(), options, Lobby->Address + " に接続しています…");
    }
}

}  // namespace net

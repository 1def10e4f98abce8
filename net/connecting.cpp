// Scene 14 while a session opens: the connection pages, or a lobby's connection under way.
#include "net/connection_pages_view.h"
#include "net/network_game.h"
#include "platform/keys.h"

namespace net {

namespace {

constexpr const char* CancelledPrompt = "通信の設定を取り消しました";

}  // namespace

void NetworkGame::ConnectingFrame() {
    const uint8_t options = shell_.Match().OptionFlags;
    if (pages_) {
        pages_->Frame(shell_.Ticks());
        DrawConnectionPages(shell_.Screen(), options, *pages_, shell_.Ticks());
    } else if (opening_ && Lobby) {
        DrawConnectingNotice(shell_.Screen(), options, Lobby->Address + " に接続しています…");
    }
}

void NetworkGame::ConnectingKey(uint16_t key) {
    if (pages_) {
        switch (pages_->Key(key)) {
            case ConnectionPages::Outcome::Finish:
                OpenSession(pages_->Request());
                break;
            case ConnectionPages::Outcome::Cancel:
                AbandonStart(CancelledPrompt);
                break;
            case ConnectionPages::Outcome::None:
                break;
        }
        return;
    }
    // A lobby's connection under way: Escape gives up waiting.
    if (key == platform::VK_ESCAPE && opening_) AbandonStart(CancelledPrompt);
}

void NetworkGame::PagesText(const std::string& utf8) {
    if (pages_) pages_->Text(utf8);
}

void NetworkGame::ModifierKeys(bool shift, bool alt) {
    if (pages_) pages_->Modifiers(shift, alt);
}

}  // namespace net

// The network menu (scene 19): ready for a match, leave, options, and the list of who is in the
// session.
#include <cmath>

#include "net/network_game.h"
#include "platform/keys.h"
#include "platform/text.h"

namespace net {

namespace {

enum NetworkMenuItem : int { ItemReady = 0, ItemLeave = 1, ItemOptions = 2 };

// "プレイヤーの登録削除": where the main menu's cursor stands after leaving network play.
constexpr int MainMenuCursorAfterLeaving = 4;

// The player list under the menu.
constexpr platform::Rect PlayerListArea{230, 310, 410, 420};
constexpr int PlayerListRowHeight = 24;

}  // namespace

void NetworkGame::OpenNetworkMenu() {
    shell_.SetScene(SceneNetworkMenu);
    shell_.TextInput(false);
    shell_.SetUpMenu("ネット・メニュー", {"試合準備ＯＫ", "抜ける", "オプション？"}, 16, 180);
    shell_.ArrangeMenu(14, 43, 150);
}

// The list is written before the menu, so it shows in the same flip; it lies clear of the menu's
// rows, so the order changes nothing else. It is written again only when a name came or went or
// something else drew over it, and the menu then repaints no more than its pulsing bar.
void NetworkGame::DrawNetworkMenu() {
    view::Screen& screen = shell_.Screen();
    if (screen.display.CanDraw() && session_) {
        std::vector<std::string> names;
        for (const platform::SessionPlayer& p : session_->Players()) names.push_back(p.Name);
        if (names != listShown_ || screen.Back().Version() != listVersion_) {
            screen.Back().FillRect(PlayerListArea, platform::ColorMatch(0));
            platform::Canvas canvas = screen.Canvas();
            canvas.font = {"ＭＳ Ｐ明朝", 16, 0xFFFFFF};
            int y = PlayerListArea.top;
            for (const std::string& name : names) {
                canvas.TextOut(
                    static_cast<int>(std::nearbyint((640 - canvas.TextWidth(name)) / 2.0)), y,
                    name);
                y += PlayerListRowHeight;
            }
            listShown_ = std::move(names);
        }
    }
    shell_.DrawMenu();
    listVersion_ = screen.Back().Version();
}

void NetworkGame::NetworkMenuKeys(uint16_t key) {
    if (key == platform::VK_ESCAPE) {
        shell_.EndProgram();
        return;
    }
    switch (shell_.MenuKey(key)) {
        case ItemReady:
            shell_.AcceptMenuInput();
            if (session_->Players().size() >= 2) ReadyForMatch();
            break;
        case ItemLeave:
            session_->CloseSession();
            EndNetworkPlay();
            shell_.OpenMainMenu(MainMenuCursorAfterLeaving);
            break;
        case ItemOptions:
            shell_.AcceptMenuInput();
            break;
        default:
            break;
    }
}

}  // namespace net

/*
 * Builds the main menu and handles its keys. OpenMainMenu lays out seven items through the shared
 * TMenuScreen. MainMenuKey first lets MoveCursors move or confirm the cursor, then acts on Escape,
 * '1', and Enter or Space. A confirming key opens the chosen item's screen, starts the match or
 * ends the program.
 */
#include "shell/main_menu.h"

#include "match/flow.h"
#include "platform/keys.h"
#include "shell/options_menu.h"
#include "shell/player_management.h"
#include "shell/player_select.h"
#include "shell/ranking_screen.h"
#include "shell/records_screen.h"
#include "shell/scenes.h"
#include "shell/sound_table.h"
#include "view/backgrounds.h"

namespace shell {

void OpenMainMenu(Game& g, int cursor, bool withMusic) {
    if (withMusic) {
        StopAllSounds(g.sound);
        PlaySoundByName(g.sound, g.OptionFlags(), "mainmenu");
    }
    g.Scene = SceneMainMenu;
    // TextInput is an optional callback; when one is installed, typed-text input is switched off
    // for the menu.
    if (g.TextInput) g.TextInput(false);
    g.MenuScreen.SetUpMenu("テサロク・メニュー", false, 16, cursor, 6,
                           {"プレイヤー選択", "対戦成績", "テサロクランキング", "試合開始",
                            "プレイヤーの登録削除", "オプション", "テサロクや～めた"},
                           220);
    // SetUpMenu has already computed its own TopY, so this override must come after that call.
    g.MenuScreen.TopY = MainMenuTopY;
}

void BeginMatch(Game& g) {
    g.Scene = SceneMatch;
    g.TileEffect->PlayMatchIntro();
}

void EndProgram(Game& g) {
    g.Terminated = true;
    // The flag is set first, so it holds even when no Terminate callback is installed.
    if (g.Terminate) g.Terminate();
}

void MainMenuKey(Game& g, uint16_t key) {
    TMenuScreen& menu = g.MenuScreen;
    menu.MoveCursors(key);
    if (key == platform::VK_ESCAPE) {
        EndProgram(g);
        return;
    }
    if (key == '1') {
        g.events->MarkReplayForCheck();
        return;
    }
    if (key != platform::VK_RETURN && key != platform::VK_SPACE) return;
    switch (menu.Cursor[0]) {
        case ItemPlayerSelect:
            OpenPlayerSelection(g);
            break;
        case ItemRecords:
            // Two seats of one name have no head-to-head record to show.
            if (g.match.Seats[0].Name == g.match.Seats[1].Name)
                menu.Confirmed[0] = false;
            else
                OpenRecords(g);
            break;
        case ItemRanking:
            OpenRanking(g);
            break;
        case ItemStartMatch:
            BeginMatch(g);
            break;
        case ItemPlayerManagement:
            OpenPlayerManagement(g);
            break;
        case ItemOptions:
            OpenOptions(g);
            break;
        case ItemQuit:
            EndProgram(g);
            break;
    }
}

}  // namespace shell

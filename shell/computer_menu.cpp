/*
 * Opens the computer-strength menu and handles its keys. OpenComputerMenu offers two to four
 * strengths depending on the unlock progress, and shows a column only for each computer-played
 * seat. ComputerMenuKey stores the cursor of each confirmed computer seat as its level. It returns
 * to the main menu once the confirmed columns exactly match the shown ones.
 */
#include "shell/computer_menu.h"

#include <string>
#include <vector>

#include "shell/main_menu.h"
#include "shell/scenes.h"

namespace shell {

void OpenComputerMenu(Game& g) {
    g.Scene = SceneComputerMenu;
    std::vector<std::string> items{"アマのたこ", "普通のたこ"};
    // The third strength appears when either unlock flag is set, and the fourth only with
    // AngryUnlocked.
    if (g.Progress.ProUnlocked || g.Progress.AngryUnlocked) items.push_back("プロのたこ");
    if (g.Progress.AngryUnlocked) items.push_back("怒りのたこ");
    TMenuScreen& menu = g.MenuScreen;
    // The last selectable row is items.size() − 1, which is 1 to 3 depending on the unlocks.
    menu.SetUpMenu("たこ・メニュー", true, 16, 0, static_cast<int>(items.size()) - 1, items, 160);
    for (int s = 0; s <= g.match.LastSeat; ++s) menu.SeatShown[s] = g.match.Seats[s].Computer;
    menu.RowSpacing = 40;
    menu.Prompt = "duvorの強さを選んでね";
    // The list starts 20 pixels higher when it holds the fourth row.
    menu.TopY = g.Progress.AngryUnlocked ? 210 : 230;
    menu.Captions[0] = "弱いでえ";
    menu.Captions[1] = "わりと強いぞ";
    if (g.Progress.ProUnlocked) menu.Captions[2] = "プロだぞお";
    if (g.Progress.AngryUnlocked) menu.Captions[3] = "裏の世界のたこ";
}

void ComputerMenuKey(Game& g, uint16_t key) {
    TMenuScreen& menu = g.MenuScreen;
    // Every seat's keys work here, shown or not: a person who confirms holds the menu until they
    // withdraw again.
    menu.MoveCursors(key);
    for (int s = 0; s <= g.match.LastSeat; ++s) {
        match::TPlayer& player = g.match.Seats[s];
        // A zero key leaves the levels untouched.
        if (menu.Confirmed[s] && player.Computer && key != 0) player.ComputerLevel = menu.Cursor[s];
    }
    // A confirmed seat that is not shown blocks the return just as an unconfirmed shown seat does.
    for (int s = 0; s <= g.match.LastSeat; ++s)
        if (menu.Confirmed[s] != menu.SeatShown[s]) return;
    OpenMainMenu(g, ItemStartMatch, true);
}

}  // namespace shell

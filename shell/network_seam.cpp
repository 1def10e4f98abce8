/*
 * Gives network play its view of the shell by forwarding each call to the shared Game. Menu calls
 * go to its single MenuScreen, match calls go to its effect host and tile effect, and navigation
 * calls go to the shell's own free functions of the same names. Since every method acts on that
 * one Game, network code and the local screens share the same menu and scene state.
 */
#include "shell/network_seam.h"

#include "shell/main_menu.h"
#include "shell/menu_wipe.h"
#include "shell/player_select.h"
#include "shell/scenes.h"

namespace shell {

void ShellNetworkSeam::SetUpMenu(const std::string& title, const std::vector<std::string>& items,
                                 int itemFontSize, int barWidth) {
    // The cursor range runs from 0 to items.size() − 1, so an empty list passes −1 as its top.
    g.MenuScreen.SetUpMenu(title, false, itemFontSize, 0, static_cast<int>(items.size()) - 1, items,
                           barWidth);
}

void ShellNetworkSeam::ArrangeMenu(int itemFontSize, int rowSpacing, int topY) {
    g.MenuScreen.ItemFontSize = itemFontSize;
    g.MenuScreen.RowSpacing = rowSpacing;
    g.MenuScreen.TopY = topY;
}

// The network menu repaints its prompt line; elsewhere (a match, the connection pages) only the
// text changes, for the menu to show when it stands again.
void ShellNetworkSeam::SetPrompt(const std::string& text) {
    if (g.Scene == SceneNetworkMenu) g.MenuScreen.RestorePromptLine();
    g.MenuScreen.Prompt = text;
}

int ShellNetworkSeam::MenuKey(uint16_t key) {
    g.MenuScreen.MoveCursors(key);
    // JustConfirmed is 0 only when seat 0 confirmed with this key, so the chosen row comes back;
    // every other key gives −1.
    return g.MenuScreen.JustConfirmed == 0 ? g.MenuScreen.Cursor[0] : -1;
}

void ShellNetworkSeam::StartMatch() {
    g.effectHost->StartMatch();
}

void ShellNetworkSeam::PlayOpening() {
    g.Scene = SceneMatch;
    g.TileEffect->PlayOpening();
}

void ShellNetworkSeam::OpenPlayerSelection(const std::string& prompt) {
    // Player selection sets up the menu first, and the network prompt is written over it
    // afterwards.
    shell::OpenPlayerSelection(g);
    g.MenuScreen.Prompt = prompt;
}

void ShellNetworkSeam::OpenMainMenu(int cursor) {
    // Opens the menu directly on the given row with false as the last argument, whereas
    // ReturnToMainMenu goes through the wipe.
    shell::OpenMainMenu(g, cursor, false);
}

void ShellNetworkSeam::ReturnToMainMenu() {
    shell::ReturnToMainMenu(g);
}

void ShellNetworkSeam::EndProgram() {
    shell::EndProgram(g);
}

}  // namespace shell

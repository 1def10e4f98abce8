#include "shell/main_menu.h"

#include "shell/scenes.h"
#include "view/backgrounds.h"

namespace shell {

// The menus themselves are not built yet: the main menu shows its background and player
// selection stands as an empty scene.

void SetUpMainMenu(Game& g, platform::Surface& target, int /*cursor*/) {
    view::LoadBackground(g.screen, view::BackgroundMenu, g.screen.screenBackground,
                         g.OptionFlags());
    target.Draw(0, 0, g.screen.screenBackground, false);
    g.Scene = SceneMainMenu;
}

void DrawMainMenu(Game& /*g*/) {}

void MainMenuKey(Game& /*g*/, uint16_t /*key*/) {}

void OpenPlayerSelection(Game& g) { g.Scene = ScenePlayerSelect; }

}  // namespace shell

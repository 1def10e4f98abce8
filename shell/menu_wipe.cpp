#include "shell/menu_wipe.h"

#include "records/replay.h"

#include "shell/main_menu.h"
#include "shell/scenes.h"

namespace shell {

namespace {

constexpr int TileSize = 40;
constexpr int TileColumns = 16;
constexpr int TilesPerFrame = 6;

void ShowTile(Game& g, int tile) {
    const int x = (tile % TileColumns) * TileSize;
    const int y = (tile / TileColumns) * TileSize;
    g.Back().Draw(x, y, {x, y, x + TileSize, y + TileSize}, *g.WipeSurface, false);
}

}  // namespace

void PrepareScreenState(Game& g) {
    if (!g.ScreenState) g.ScreenState = std::make_unique<ScreenStateRecord>();
    ScreenStateRecord& s = *g.ScreenState;
    s[ScreenTileCount] = 0;
    s[194] = g.random.Random(2);
    s[195] = 100;
}

void ReturnToMainMenu(Game& g) {
    records::EndReplayPlayback(g);
    if (!g.ScreenState) g.ScreenState = std::make_unique<ScreenStateRecord>();
    for (int i = 0; i <= ScreenWipeFinished; ++i) (*g.ScreenState)[i] = 0;
    if (!g.WipeSurface) g.WipeSurface = std::make_unique<platform::Surface>(640, 480);
    // The main menu is drawn once onto the hidden surface, then revealed tile by tile.
    g.MenuScreen.ToWipeSurface = true;
    OpenMainMenu(g, ItemStartMatch, true);
    g.MenuScreen.DrawMenu();
    g.MenuScreen.ToWipeSurface = false;
    g.Scene = SceneMenuWipe;
}

void WipeStep(Game& g) {
    if (!g.screen.display.CanDraw()) return;
    ScreenStateRecord& s = *g.ScreenState;
    if (s[ScreenWipeFinished] == 0) {
        for (int i = 0; i < TilesPerFrame; ++i) {
            ++s[ScreenTileCount];
            int tile;
            do tile = g.random.Random(WipeTiles);
            while (s[tile] != 0);
            s[tile] = 1;
            ShowTile(g, tile);
        }
        if (s[ScreenTileCount] >= WipeTiles) s[ScreenWipeFinished] = 1;
    }
    if (s[ScreenWipeFinished] == 1) {
        g.ScreenState.reset();
        g.WipeSurface.reset();
        PrepareScreenState(g);
        g.Scene = SceneMainMenu;
    }
    g.screen.display.Flip();
}

}  // namespace shell

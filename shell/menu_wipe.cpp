/*
 * Takes the game back to the main menu through a wipe. ReturnToMainMenu paints the menu once onto
 * an off-screen 640×480 surface and switches to the wipe scene. On each drawable frame,
 * RevealMenuTiles then copies six not-yet-shown 40-pixel tiles from that surface onto the back
 * buffer. The MenuWipe inside Game records which tiles are out. Once all 192 are shown, the
 * surface is released and the main menu scene takes over.
 */
#include "shell/menu_wipe.h"

#include "shell/game.h"
#include "shell/main_menu.h"
#include "shell/scenes.h"

namespace shell {

namespace {

constexpr int TileSize = 40;
constexpr int TileColumns = 16;
constexpr int TilesPerFrame = 6;

void ShowTile(Game& g, int tile) {
    // Tile 37 sits at column 37 % 16 = 5 and row 37 / 16 = 2, so its top-left pixel is (200, 80).
    const int x = (tile % TileColumns) * TileSize;
    const int y = (tile / TileColumns) * TileSize;
    g.Back().Draw(x, y, {x, y, x + TileSize, y + TileSize}, *g.WipeSurface, false);
}

}  // namespace

void SpendWipeDraw(Game& g) {
    g.random.Random(2);
}

void ReturnToMainMenu(Game& g) {
    EndReplayPlayback(g);
    g.Wipe = MenuWipe{};
    if (!g.WipeSurface) g.WipeSurface = std::make_unique<platform::Surface>(640, 480);
    // The main menu is drawn once onto the hidden surface, then revealed tile by tile.
    g.MenuScreen.ToWipeSurface = true;
    OpenMainMenu(g, ItemStartMatch, true);
    g.MenuScreen.DrawMenu();
    g.MenuScreen.ToWipeSurface = false;
    g.Scene = SceneMenuWipe;
}

void RevealMenuTiles(Game& g) {
    if (!g.screen.display.CanDraw()) return;
    MenuWipe& w = g.Wipe;
    if (!w.finished) {
        for (int i = 0; i < TilesPerFrame; ++i) {
            ++w.shownCount;
            int tile;
            // Draws again until an unshown tile comes up, and every draw advances the game
            // generator, so the frames near the end spend more numbers.
            do tile = g.random.Random(WipeTiles);
            while (w.shown[tile]);
            w.shown[tile] = true;
            ShowTile(g, tile);
        }
        if (w.shownCount >= WipeTiles) w.finished = true;
    }
    if (w.finished) {
        g.WipeSurface.reset();
        SpendWipeDraw(g);
        g.Scene = SceneMainMenu;
    }
    g.screen.display.Flip();
}

}  // namespace shell

/*
 * Builds and drives the twelve-item options screen. OpenOptions fills the shared menu with each
 * item's current caption. OptionsKey either changes a setting in place (toggling an option bit or
 * cycling the starting lives) and rewrites just that row's caption, or hands over to key
 * configuration, credits or replay playback. Settings live in g.match while the screen is open.
 * Leaving by Escape or the back item writes them through SaveSettings and reopens the main menu on
 * its options row.
 */
#include "shell/options_menu.h"

#include <array>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "shell/credits.h"
#include "shell/key_config.h"
#include "shell/main_menu.h"
#include "shell/options.h"
#include "shell/replay_playback.h"
#include "shell/scenes.h"
#include "shell/settings.h"
#include "shell/sound_table.h"

namespace shell {

namespace {

// The values are the menu's row indices and also index ItemBit, so their order must match the rows
// OpenOptions builds.
enum OptionsItem : int {
    ItemKeyConfig = 0,
    ItemSound = 1,
    ItemMusic = 2,
    ItemReplay = 3,
    ItemBackground = 4,
    ItemBugs = 5,
    ItemArrangement = 6,
    ItemRules = 7,
    ItemLives = 8,
    ItemWatchReplay = 9,
    ItemCredits = 10,
    ItemBack = 11,
};

// The option bit each toggling item flips, or −1.
constexpr std::array<int, 12> ItemBit{-1, 4, -1, 2, 5, 0, 6, 7, -1, -1, -1, -1};

std::string ItemText(const Game& g, int item) {
    // Toggling items take their text from their option bit's caption; item 3, for example, shows
    // the caption of bit 2 for its current value.
    if (ItemBit[item] >= 0) return std::string(OptionCaption(g.OptionFlags(), ItemBit[item]));
    switch (item) {
        case ItemKeyConfig:
            return "キーカスタマイズ";
        case ItemMusic:
            return "サウンド 未実装";
        case ItemLives:
            return std::string(LivesCaption(g.match.InitialLives));
        case ItemWatchReplay:
            return "リプレイを見る";
        case ItemCredits:
            return "クレジット";
        default:
            return "戻る";
    }
}

void LeaveOptions(Game& g) {
    // Settings are saved before OpenMainMenu rebuilds the shared menu for the main screen.
    SaveSettings(g);
    OpenMainMenu(g, ItemOptions, false);
}

}  // namespace

void OpenOptions(Game& g) {
    g.Scene = SceneOptions;
    std::vector<std::string> items;
    for (int i = 0; i <= ItemBack; ++i) items.push_back(ItemText(g, i));
    TMenuScreen& menu = g.MenuScreen;
    menu.SetUpMenu("オプション", false, 14, 0, ItemBack, items, 220);
    // Items 0–7 fill the left column, 8–11 the right one.
    menu.RowSpacing = 40;
    menu.TopY = 120;
}

void OptionsKey(Game& g, uint16_t key) {
    TMenuScreen& menu = g.MenuScreen;
    menu.MoveCursors(key);
    if (key == platform::VK_ESCAPE) {
        LeaveOptions(g);
        return;
    }
    if (key != platform::VK_RETURN && key != platform::VK_SPACE) return;
    const int item = menu.Cursor[0];
    // These items change a setting without leaving the screen; the others open another screen or
    // leave.
    if (ItemBit[item] >= 0 || item == ItemLives) {
        if (item == ItemLives) {
            g.match.InitialLives = NextInitialLives(g.match.InitialLives);
        } else {
            // The bugs item flips bit 0, so default flags 0xB6 become 0xB7 and flipping again
            // restores 0xB6.
            g.match.OptionFlags ^= static_cast<uint8_t>(1u << ItemBit[item]);
        }
        // Sound takes effect at once: switching it on starts the main menu sound, switching it off
        // stops every sound.
        if (item == ItemSound) {
            if (g.OptionFlags() & match::OptionSound)
                PlaySoundByName(g.sound, g.OptionFlags(), "mainmenu");
            else
                StopAllSounds(g.sound);
        }
        // The new caption replaces the old one (the row's bar covers the old text next frame);
        // the cursor stays free to move on.
        menu.ItemTexts[item] = ItemText(g, item);
        menu.Confirmed[0] = false;
        return;
    }
    switch (item) {
        case ItemKeyConfig:
            OpenKeyConfig(g);
            break;
        case ItemCredits:
            OpenCredits(g);
            break;
        case ItemWatchReplay:
            menu.Confirmed[0] = false;
            StartReplayPlayback(g);
            break;
        case ItemBack:
            LeaveOptions(g);
            break;
        default:
            // "サウンド 未実装" never did anything.
            menu.Confirmed[0] = false;
            break;
    }
}

}  // namespace shell

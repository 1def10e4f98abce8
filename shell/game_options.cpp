/*
 * Copies five persisted settings between the game and the options stored in its data folder:
 * option flags and starting lives belong to the match, the streak and unlock flags to the game.
 */
#include "shell/game_options.h"

#include "shell/options.h"

namespace shell {

void LoadGameOptions(Game& g) {
    const Options options = LoadOptions(g.DataFolder);
    g.match.OptionFlags = options.OptionFlags;
    g.match.InitialLives = options.InitialLives;
    g.ProStreak = options.ProStreak;
    g.AngryUnlocked = options.AngryUnlocked;
    g.ProUnlocked = options.ProUnlocked;
}

void SaveGameOptions(Game& g) {
    // Fields of Options not set below keep their default-constructed values when saved.
    Options options;
    options.OptionFlags = g.match.OptionFlags;
    options.InitialLives = g.match.InitialLives;
    options.ProStreak = g.ProStreak;
    options.AngryUnlocked = g.AngryUnlocked;
    options.ProUnlocked = g.ProUnlocked;
    SaveOptions(g.DataFolder, options);
}

}  // namespace shell

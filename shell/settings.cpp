/*
 * Copies settings between the options file, through LoadOptions and SaveOptions, and the running
 * Game: the option flags and starting lives into the match, and the unlock progress into Progress.
 */
#include "shell/settings.h"

#include "shell/options.h"

namespace shell {

void LoadSettings(Game& g) {
    const Options o = LoadOptions(g.DataFolder);
    g.match.OptionFlags = o.OptionFlags;
    g.match.InitialLives = o.InitialLives;
    g.Progress = {o.ProUnlocked, o.AngryUnlocked, o.ProStreak};
}

void SaveSettings(const Game& g) {
    // The braces fill fields by position, so this order must follow the Options fields, not the
    // Progress order used when loading.
    SaveOptions(g.DataFolder, {g.match.OptionFlags, g.match.InitialLives, g.Progress.ProStreak,
                               g.Progress.AngryUnlocked, g.Progress.ProUnlocked});
}

}  // namespace shell

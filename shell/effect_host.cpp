#include "shell/effect_host.h"

#include "match/flow.h"
#include "shell/sound_table.h"
#include "shell/tick_clock.h"

namespace shell {

void ShellEffectHost::PlaySound(std::string_view name) {
    PlaySoundByName(g.sound, g.OptionFlags(), name);
}

void ShellEffectHost::SetScene(uint8_t scene) {
    g.Scene = scene;
}

void ShellEffectHost::StartMatch() {
    match::StartMatch(g.match);
}

// Game time, not wall time: a match's length reads the same when a replay is watched fast.
double ShellEffectHost::NowMilliseconds() {
    return static_cast<double>(g.RuleTicks * TickLength);
}

}  // namespace shell

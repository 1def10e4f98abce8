// libFuzzer target for "Option.dat": any bytes give settings a match can start from, a streak the
// next game set can count, and settings that are written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "match/flow.h"
#include "match/initial_lives.h"
#include "match/match.h"
#include "platform/random.h"
#include "shell/options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const shell::Options options = shell::ReadOptionsFile({data, size});
    if (!match::IsValidInitialLives(options.InitialLives)) std::abort();
    if (shell::ReadOptionsFile(shell::WriteOptionsFile(options)) != options) std::abort();
    shell::LivesCaption(options.InitialLives);
    shell::NextInitialLives(options.InitialLives);

    // An unhurt win over the professional computer, counted on the stored streak.
    platform::RandomGenerator random;
    match::Match m{random};
    m.Seats[1].Computer = true;
    m.Seats[1].ComputerLevel = 2;
    m.WinnerSeat = 0;
    m.LoserSeat = 1;
    m.LastScores[0].Unhurt = 1;
    match::UnlockProgress progress{options.ProUnlocked, options.AngryUnlocked, options.ProStreak};
    match::ApplyUnlocks(m, progress);
    return 0;
}

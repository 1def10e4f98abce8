#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/sound.h"

namespace shell {

struct SoundTableEntry {
    std::string_view Name;  // also the file name under "Sounds\", without ".wav"
    bool Looped;
};
// Every effect the game knows, in the order they are loaded.
extern const std::array<SoundTableEntry, 28> SoundTable;

// At start-up: loads every sound of the table whose file exists under the program folder; a
// missing file leaves its name out without a word. Does nothing when the device did not start.
void LoadSoundTable(platform::SoundDevice& device, const std::string& assetFolder);

// Plays the named sound (case-insensitive) when sound effects are on (option bit 4) and the
// device started; true when it was played.
bool PlaySoundByName(platform::SoundDevice& device, uint8_t optionFlags, std::string_view name);
// Stops the named sound, under the same two conditions as playing.
void StopSoundByName(platform::SoundDevice& device, uint8_t optionFlags, std::string_view name);
// Stops every loaded sound whatever the options, so switching effects off silences the menu
// music at once.
void StopAllSounds(platform::SoundDevice& device);

}  // namespace shell

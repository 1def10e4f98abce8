/*
 * Holds the fixed list of sound names and whether each loops, loads them into the sound device at
 * start-up, and plays or stops them by name. Playing and stopping by name act only when option bit
 * 0x10 is set and the device started. StopAllSounds checks the device alone.
 */
#include "shell/sound_table.h"

#include "platform/files.h"

namespace shell {

namespace {

constexpr uint8_t SoundOptionBit = 0x10;
constexpr int MaxPlaying = 1;
// -200 hundredths of a decibel is −2 dB, the same for every sound.
constexpr int SoundVolume = -200;  // hundredths of a decibel

// Both conditions must hold; with the bit clear, nothing is looked up.
bool SoundsOn(const platform::SoundDevice& device, uint8_t optionFlags) {
    return (optionFlags & SoundOptionBit) != 0 && device.Initialized();
}

}  // namespace

const std::array<SoundTableEntry, 28> SoundTable{{
    {"vanish1", false},    {"vanish2", false}, {"vanish3", false},     {"vanish4", false},
    {"fall1", false},      {"fall2", false},   {"define1", false},     {"define2", false},
    {"select1", false},    {"select2", false}, {"kill", false},        {"dead", false},
    {"oneup", false},      {"gameset", true},  {"gamestart", false},   {"clear", false},
    {"opening", false},    {"pinch", true},    {"explosion1", false},  {"flash", false},
    {"explosion2", false}, {"kyu", false},     {"MenuScroll1", false}, {"MenuScroll2", false},
    {"Pena1", false},      {"LScore", false},  {"mainmenu", true},     {"playing", true},
}};

void LoadSoundTable(platform::SoundDevice& device, const std::string& assetFolder) {
    if (!device.Initialized()) return;
    for (const SoundTableEntry& entry : SoundTable) {
        const std::string name(entry.Name);
        // For "kill", this resolves Sounds\kill.wav against the asset folder.
        const std::string file = platform::ResolvePath(assetFolder, "Sounds\\" + name + ".wav");
        // A missing file is skipped without error, leaving that name unloaded.
        if (!platform::FileExists(file)) continue;
        device.AddSound(name, file, entry.Looped, MaxPlaying, SoundVolume);
    }
}

bool PlaySoundByName(platform::SoundDevice& device, uint8_t optionFlags, std::string_view name) {
    if (!SoundsOn(device, optionFlags)) return false;
    const int index = device.IndexOfSound(name);
    // An unknown or unloaded name plays nothing and returns false.
    if (index < 0) return false;
    device.PlaySound(index);
    return true;
}

void StopSoundByName(platform::SoundDevice& device, uint8_t optionFlags, std::string_view name) {
    if (!SoundsOn(device, optionFlags)) return;
    const int index = device.IndexOfSound(name);
    if (index >= 0) device.StopSound(index);
}

void StopAllSounds(platform::SoundDevice& device) {
    if (!device.Initialized()) return;
    // Every index from 0 to SoundCount − 1 is stopped, looped sounds included.
    for (int i = 0; i < device.SoundCount(); ++i) device.StopSound(i);
}

}  // namespace shell

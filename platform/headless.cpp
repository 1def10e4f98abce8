#include "platform/headless.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/names.h"

namespace platform {

void HeadlessDisplay::Flip() {
    ++Flips;
    if (KeepShownFrame && shown_.Version() != back_.Version()) shown_ = back_;
}

void HeadlessDisplay::Initialize() {
    initialized_ = true;
    if (OnInitialize) OnInitialize();
}

// The file must exist even without a device, so a missing sound behaves as in the real game.
bool HeadlessSound::AddSound(const std::string& name, const std::string& file, bool /*looped*/,
                             int /*maxPlaying*/, int /*volume*/) {
    if (!FileExists(file)) return false;
    names_.push_back(name);
    return true;
}

int HeadlessSound::IndexOfSound(std::string_view name) const {
    const auto found = std::ranges::find_if(
        names_, [name](const std::string& item) { return SameNameIgnoringCase(item, name); });
    return found == names_.end() ? -1 : static_cast<int>(found - names_.begin());
}

void HeadlessSound::PlaySound(int index) {
    if (index >= 0 && index < SoundCount()) Log.push_back({"play", names_[index]});
}

void HeadlessSound::StopSound(int index) {
    if (index >= 0 && index < SoundCount()) Log.push_back({"stop", names_[index]});
}

}  // namespace platform

#include "view/backgrounds.h"

#include <array>

#include "platform/files.h"

namespace view {

namespace {

constexpr uint8_t BackgroundsOn = 0x20;
constexpr uint8_t SecondArrangement = 0x40;

struct BackgroundFile {
    const char* tested;  // the name whose existence decides
    const char* loaded;  // the name then read
};

// The title and the second match picture are tested under one spelling and loaded under
// another; on a case-insensitive lookup they are the same file.
constexpr std::array<BackgroundFile, 6> BackgroundFiles{{
    {"DIB\\Menu.DIB", "DIB\\Menu.DIB"},
    {"DIB\\Back1.DIB", "DIB\\Back1.DIB"},
    {"DIB\\Back2.dib", "DIB\\Back2.dib"},
    {"DIB\\Record.DIB", "DIB\\Record.DIB"},
    {"DIB\\title.DIB", "DIB\\title.dib"},
    {"DIB\\back3.DIB", "DIB\\back3.dib"},
}};

const std::optional<platform::Surface>& CachedPicture(Screen& screen, int number) {
    auto& entry = screen.pictures.at(number);
    if (!entry) {
        const BackgroundFile& file = BackgroundFiles.at(number);
        std::optional<platform::Surface> picture;
        if (platform::FileExists(platform::ResolvePath(screen.assetFolder, file.tested))) {
            picture.emplace();
            if (!picture->LoadFromFile(platform::ResolvePath(screen.assetFolder, file.loaded)))
                picture.reset();
        }
        entry = std::move(picture);
    }
    return *entry;
}

}  // namespace

void LoadBackground(Screen& screen, int number, platform::Surface& target, uint8_t optionFlags) {
    if (!(optionFlags & BackgroundsOn)) {
        target.Fill(platform::ColorMatch(0x000000));
        return;
    }
    const std::optional<platform::Surface>& picture = CachedPicture(screen, number);
    if (!picture) return;
    if (target.Width() != picture->Width() || target.Height() != picture->Height())
        target.SetSize(picture->Width(), picture->Height());
    target.Draw(0, 0, *picture, false);
}

int MatchBackground(uint8_t optionFlags) {
    return (optionFlags & SecondArrangement) ? BackgroundMatch2 : BackgroundMatch1;
}

}  // namespace view

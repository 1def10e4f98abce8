#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/images.h"
#include "platform/surface.h"
#include "platform/text.h"

namespace view {

// What every drawing step works on: the display's back surface, the two off-screen backgrounds
// the game restores rectangles from, the image list and the text renderer.
struct Screen {
    Screen(platform::Display& display, const platform::ImageList& images,
           platform::TextRenderer& text, std::string assetFolder)
        : display(display), images(images), text(text), assetFolder(std::move(assetFolder)) {}

    platform::Display& display;
    const platform::ImageList& images;
    platform::TextRenderer& text;
    std::string assetFolder;  // pictures and sounds are always read from here, whatever --data says
    platform::Surface screenBackground{640, 480};
    platform::Surface wellBackground{640, 480};
    int32_t TitleAlpha = 0;          // the logo's fade-in, set once at start-up and never reset
    uint64_t titleShownVersion = 0;  // the back surface as the last title frame left it
    // Background pictures decoded on first use; a frame never touches the disk. An empty entry
    // is a picture whose file is missing.
    std::array<std::optional<std::optional<platform::Surface>>, 6> pictures;

    platform::Surface& Back() { return display.Back(); }
    platform::Canvas Canvas() { return platform::Canvas(display.Back(), text); }
};

}  // namespace view

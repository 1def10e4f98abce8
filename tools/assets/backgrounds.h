#pragma once

#include <string>
#include <vector>

#include "image.h"

namespace assets {

struct Background {
    std::string fileName;  // inside DIB/, spelt as the game asks for it
    Image picture;
};

// The six 640×480 backgrounds: menus, the two match screens, the wells, records, title.
std::vector<Background> MakeBackgrounds();

}  // namespace assets

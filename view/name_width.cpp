#include "view/name_width.h"

#include "view/hud.h"

namespace view {

int NameTextWidth(Screen& screen, std::string_view name) {
    return HudCanvas(screen).TextWidth(name);
}

}  // namespace view

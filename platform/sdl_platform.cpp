#include "platform/sdl_platform.h"

#include "platform/sdl_application.h"
#include "platform/sdl_display.h"
#include "platform/sdl_sound.h"

namespace platform {

SdlPlatform CreateSdlPlatform(bool fullScreen) {
    SdlPlatform services;
    services.display = std::make_unique<SdlDisplay>(fullScreen);
    services.sound = std::make_unique<SdlSound>();
    services.application = std::make_unique<SdlApplication>();
    return services;
}

}  // namespace platform

/*
 * Assembles the SDL display, sound device and message loop. The loop holds references to the other
 * two, so they are made first and moved into the set after it.
 */
#include "platform/sdl_platform.h"

#include <SDL.h>

#include "platform/sdl_application.h"
#include "platform/sdl_display.h"
#include "platform/sdl_sound.h"

namespace platform {

SdlPlatform CreateSdlPlatform(bool fullScreen) {
    SdlPlatform services;
    auto display = std::make_unique<SdlDisplay>(fullScreen);
    auto sound = std::make_unique<SdlSound>();
    services.application = std::make_unique<SdlApplication>(*display, *sound);
    services.display = std::move(display);
    services.sound = std::move(sound);
    return services;
}

void ShowErrorBox(const std::string& title, const std::string& message) {
    // A null parent window lets the box appear even when the game's window never opened.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace platform

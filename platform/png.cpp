#include "platform/png.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

bool SavePng(const Surface& surface, const std::string& path) {
    if (surface.Width() <= 0 || surface.Height() <= 0) return false;
    // SDL only reads through this view: the conversion below copies the pixels out.
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint16_t*>(surface.Row(0)), surface.Width(), surface.Height(), 16,
        surface.Width() * 2, SDL_PIXELFORMAT_RGB565);
    if (!view) return false;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(view, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(view);
    if (!rgb) return false;
    const bool saved = IMG_SavePNG(rgb, path.c_str()) == 0;
    SDL_FreeSurface(rgb);
    return saved;
}

}  // namespace platform

#pragma once
#include <cstdint>

namespace platform {

// Mixes two RGB565 pixels channel by channel: alpha 0 keeps dst, 255 gives src. Used by the
// fading logo and by antialiased text, so both blend the same way.
inline uint16_t BlendPixel(uint16_t dst, uint16_t src, int alpha) {
    const int inv = 255 - alpha;
    const int r = (((src >> 11) & 31) * alpha + ((dst >> 11) & 31) * inv + 127) / 255;
    const int g = (((src >> 5) & 63) * alpha + ((dst >> 5) & 63) * inv + 127) / 255;
    const int b = ((src & 31) * alpha + (dst & 31) * inv + 127) / 255;
    return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

}  // namespace platform

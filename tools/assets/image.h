#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assets {

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline uint8_t ClampByte(double v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// t = 0 gives a, t = 1 gives b.
inline Rgb Mix(Rgb a, Rgb b, double t) {
    return {ClampByte(a.r + (b.r - a.r) * t), ClampByte(a.g + (b.g - a.g) * t),
            ClampByte(a.b + (b.b - a.b) * t)};
}

inline Rgb Scale(Rgb c, double f) {
    return {ClampByte(c.r * f), ClampByte(c.g * f), ClampByte(c.b * f)};
}

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// A picture of 24-bit pixels, row 0 at the top.
struct Image {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;

    Image(int w, int h, Rgb fill = kBlack) : width(w), height(h), pixels(size_t(w) * h, fill) {}
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgb& At(int x, int y) { return pixels[size_t(y) * width + x]; }
    Rgb At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    // Lays colour c over the pixel with coverage a (0..1); outside pixels are ignored.
    void Blend(int x, int y, Rgb c, double a) {
        if (Inside(x, y)) At(x, y) = Mix(At(x, y), c, std::clamp(a, 0.0, 1.0));
    }
};

}  // namespace assets

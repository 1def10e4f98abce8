#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A rectangle with exclusive right and bottom edges: (0, 0, 640, 480) is the whole screen.
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// The pixel value of a 24-bit colour written 0xBBGGRR, on our 16-bit RGB565 surfaces.
uint16_t ColorMatch(uint32_t bgr);

// An in-memory 16-bit RGB565 picture. The back surface, the backgrounds, the captured screens and
// the image list all are one; the SDL display only uploads the back surface when it flips, so the
// headless runs and the real game produce the same pixels.
class Surface {
public:
    Surface() = default;
    Surface(int width, int height) { SetSize(width, height); }

    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetSize(int width, int height);
    // Surfaces live in memory and are never lost; kept so callers read as the game does.
    bool Restore() { return true; }

    uint16_t Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
    void SetPixel(int x, int y, uint16_t p) {
        TouchRow(y);
        pixels_[static_cast<size_t>(y) * width_ + x] = p;
    }
    uint16_t* Row(int y) {
        TouchRow(y);
        return pixels_.data() + static_cast<size_t>(y) * width_;
    }
    const uint16_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }

    // Pixels of this colour are skipped when the surface is the source of a transparent blit.
    uint16_t TransparentColor = 0;

    void Fill(uint16_t pixel);
    void FillRect(Rect r, uint16_t pixel);  // clipped to the surface
    // Copies src's rectangle to (x, y), clipped on both sides.
    void Draw(int x, int y, Rect sourceRect, const Surface& source, bool transparent);
    void Draw(int x, int y, const Surface& source, bool transparent);
    // Loads a BMP file, resizing the surface to the picture. On failure the surface is unchanged
    // and false is returned.
    bool LoadFromFile(const std::string& path);

    // Changes whenever the pixels may have changed, never repeating across surfaces: equal
    // versions mean equal pixels, so a caller can skip redrawing or presenting a known picture.
    uint64_t Version() const { return version_; }

    // The band of rows [top, bottom) written since the last call, and a fresh start: a display
    // that flips a standing menu compares the rows of its pulsing bar, not the whole picture.
    Rect TakeWrittenRows();

private:
    void Touch() {
        version_ = ++lastVersion_;
        writtenTop_ = 0;
        writtenBottom_ = height_;
    }
    void TouchRow(int y) {
        version_ = ++lastVersion_;
        writtenTop_ = std::min(writtenTop_, y);
        writtenBottom_ = std::max(writtenBottom_, y + 1);
    }
    static inline uint64_t lastVersion_ = 0;
    uint64_t version_ = 0;
    int writtenTop_ = 0, writtenBottom_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<uint16_t> pixels_;
};

}  // namespace platform

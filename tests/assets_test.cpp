// The pictures and sounds made at build time, read back from the build folder as the game will
// find them next to its executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Resolves the running test executable through the /proc/self/exe link and returns its folder,
// where the build places the generated assets.
fs::path BuildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

// A missing or unreadable file gives an empty vector, which the size checks in Bitmap and ReadWav
// then reject.
std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian read at byte offset at; bytes 36 00 00 00 give 54. The top byte is widened to
// uint32_t before its shift so bit 31 never lands in a signed int. The caller keeps at + 3 inside
// the vector.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t at) {
    return uint16_t(b[at] | b[at + 1] << 8);
}
std::string Tag(const std::vector<uint8_t>& b, size_t at, size_t n) {
    return std::string(b.begin() + long(at), b.begin() + long(at + n));
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

// A 24-bit bottom-up bitmap, checked field by field as it is read.
class Bitmap {
public:
    // A file under 54 bytes, the 14-byte file header plus the 40-byte info header, stays invalid
    // at 0×0. Otherwise the size is read before the checks so a failing test still reports it.
    // Valid needs the stored file size to match the real one, pixels at offset 54, one plane, 24
    // bits, no compression, and exactly the padded rows that height asks for.
    explicit Bitmap(const fs::path& path) : bytes_(ReadAll(path)) {
        if (bytes_.size() < 54) return;
        width_ = int(U32(bytes_, 18));
        height_ = int(U32(bytes_, 22));
        valid_ = Tag(bytes_, 0, 2) == "BM" && U32(bytes_, 2) == bytes_.size() &&
                 U32(bytes_, 10) == 54 && U32(bytes_, 14) == 40 && U16(bytes_, 26) == 1 &&
                 U16(bytes_, 28) == 24 && U32(bytes_, 30) == 0 &&
                 bytes_.size() == 54 + Stride() * size_t(height_);
    }
    bool Valid() const { return valid_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Rows are stored bottom-up, so y = 0 is the last row in the file, and each pixel's bytes run
    // blue, green, red. There is no bounds check: callers stay inside Width and Height.
    Rgb At(int x, int y) const {
        const size_t at = 54 + Stride() * size_t(height_ - 1 - y) + size_t(x) * 3;
        return {bytes_[at + 2], bytes_[at + 1], bytes_[at]};
    }

private:
    // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes and is rounded to 16,
    // while width 160 gives 480, already aligned.
    size_t Stride() const { return (size_t(width_) * 3 + 3) & ~size_t(3); }
    std::vector<uint8_t> bytes_;
    int width_ = 0, height_ = 0;
    bool valid_ = false;
};

// 16-bit mono PCM at 22050 Hz, the only kind the generator writes.
std::vector<int16_t> ReadWav(const fs::path& path) {
    const std::vector<uint8_t> b = ReadAll(path);
    // Any header field off the canonical 44-byte layout yields an empty vector: one channel, 22050
    // Hz, byte rate 44100 = 22050 × 2, block align 2, and a data length equal to everything after
    // the header.
    if (b.size() < 44 || Tag(b, 0, 4) != "RIFF" || U32(b, 4) != b.size() - 8 ||
        Tag(b, 8, 8) != "WAVEfmt " || U32(b, 16) != 16 || U16(b, 20) != 1 || U16(b, 22) != 1 ||
        U32(b, 24) != 22050 || U32(b, 28) != 44100 || U16(b, 32) != 2 || U16(b, 34) != 16 ||
        Tag(b, 36, 4) != "data" || U32(b, 40) != b.size() - 44)
        return {};
    std::vector<int16_t> samples;
    // A trailing odd byte is dropped by the at + 1 bound.
    for (size_t at = 44; at + 1 < b.size(); at += 2) samples.push_back(int16_t(U16(b, at)));
    return samples;
}

constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kBlack{0, 0, 0};

// Blocks.bmp holds ten 16×16 patterns per row: pattern 41 is column 1, row 4, so its pixels lie at
// x 16–31, y 64–79.
Rgb BlockPixel(const Bitmap& blocks, int pattern, int x, int y) {
    return blocks.At(pattern % 10 * 16 + x, pattern / 10 * 16 + y);
}

const std::vector<std::string> kSounds = {
    "vanish1",   "vanish2",     "vanish3",     "vanish4", "fall1",      "fall2",    "define1",
    "define2",   "select1",     "select2",     "kill",    "dead",       "oneup",    "gameset",
    "gamestart", "clear",       "opening",     "pinch",   "explosion1", "flash",    "explosion2",
    "kyu",       "MenuScroll1", "MenuScroll2", "Pena1",   "LScore",     "mainmenu", "playing"};

TEST(Assets, PicturesAreBitmapsOfTheirSize) {
    const struct {
        const char* file;
        int width, height;
    } kPictures[] = {
        {"Images/Blocks.bmp", 160, 80}, {"Images/text1.bmp", 480, 80}, {"DIB/Menu.DIB", 640, 480},
        {"DIB/Back1.DIB", 640, 480},    {"DIB/Back2.dib", 640, 480},   {"DIB/Record.DIB", 640, 480},
        {"DIB/title.DIB", 640, 480},    {"DIB/back3.DIB", 640, 480},
    };
    for (const auto& p : kPictures) {
        const Bitmap bmp(BuildFolder() / p.file);
        EXPECT_TRUE(bmp.Valid()) << p.file;
        EXPECT_EQ(bmp.Width(), p.width) << p.file;
        EXPECT_EQ(bmp.Height(), p.height) << p.file;
    }
}

TEST(Assets, EverySoundIsAudibleMonoPcm) {
    for (const std::string& name : kSounds) {
        const std::vector<int16_t> samples = ReadWav(BuildFolder() / "Sounds" / (name + ".wav"));
        ASSERT_FALSE(samples.empty()) << name;
        int peak = 0;
        for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
        // The loudest sample must pass 8000 of the 32767 possible, so a silent or near-silent file
        // fails.
        EXPECT_GT(peak, 8000) << name;
    }
}

// Pure blue is the see-through colour here, so every pixel of patterns 41 to 43 must be exactly
// blue.
TEST(Assets, WipeBarPatternsAreSeeThrough) {
    const Bitmap blocks(BuildFolder() / "Images/Blocks.bmp");
    ASSERT_TRUE(blocks.Valid());
    for (int pattern : {41, 42, 43}) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                ASSERT_EQ(BlockPixel(blocks, pattern, x, y), kBlue) << pattern;
        }
    }
}

TEST(Assets, LifeHeartIsMostlyRed) {
    const Bitmap blocks(BuildFolder() / "Images/Blocks.bmp");
    ASSERT_TRUE(blocks.Valid());
    int red = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Rgb c = BlockPixel(blocks, 8, x, y);
            red += c.r >= 150 && c.g < 100 && c.b < 100;
        }
    }
    // Integer division makes the bar 85: at least 86 of the 256 pixels need red at 150 or more
    // with green and blue under 100.
    EXPECT_GT(red, 256 / 3);
}

// A see-through pixel in a piece would show a hole in every block of that colour.
TEST(Assets, OrdinaryPiecesAreSolidAndDistinct) {
    const Bitmap blocks(BuildFolder() / "Images/Blocks.bmp");
    ASSERT_TRUE(blocks.Valid());
    std::vector<Rgb> faces;
    for (int pattern : {0, 1, 2, 3, 4, 5, 26}) {
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x)
                ASSERT_NE(BlockPixel(blocks, pattern, x, y), kBlue) << pattern;
        }
        // The centre pixel stands for the face colour, and each must differ from all earlier ones,
        // so two pieces sharing a colour fail.
        const Rgb face = BlockPixel(blocks, pattern, 8, 8);
        for (const Rgb& other : faces) EXPECT_NE(face, other) << pattern;
        faces.push_back(face);
    }
}

TEST(Assets, LogoCornersAreSeeThrough) {
    const Bitmap logo(BuildFolder() / "Images/text1.bmp");
    ASSERT_TRUE(logo.Valid());
    // In this logo black is the see-through colour. The middle pixel must not be black, so an
    // all-black picture cannot pass.
    for (const auto& [x, y] : {std::pair{0, 0}, {479, 0}, {0, 79}, {479, 79}})
        EXPECT_EQ(logo.At(x, y), kBlack) << x << "," << y;
    EXPECT_NE(logo.At(240, 50), kBlack);  // the lettering crosses the middle
}

// The looped sounds restart without a click: the jump from the last sample back to the first is
// of the size of the wave's ordinary steps around the seam. The median, not the largest step,
// is the yardstick, because square-wave edges make a few steps large anywhere in the music.
TEST(Assets, LoopedSoundsJoinSmoothly) {
    // Steps come from the first 31 and last 31 sample pairs, 62 in all. The size assertion keeps
    // the two ends from overlapping.
    constexpr size_t kNear = 32;
    for (const char* name : {"mainmenu", "gameset", "pinch", "playing"}) {
        const std::vector<int16_t> s =
            ReadWav(BuildFolder() / "Sounds" / (std::string(name) + ".wav"));
        ASSERT_GT(s.size(), 2 * kNear) << name;
        std::vector<int> steps;
        for (size_t i = 0; i + 1 < kNear; ++i) {
            steps.push_back(std::abs(s[i + 1] - s[i]));
            steps.push_back(std::abs(s[s.size() - 1 - i] - s[s.size() - 2 - i]));
        }
        std::nth_element(steps.begin(), steps.begin() + long(steps.size() / 2), steps.end());
        // nth_element puts the median at index 31. The 256 of slack lets a quiet seam with median
        // 0 still allow a small jump. With median 100 the jump may reach 656. The int16_t
        // differences are promoted to int, so they never overflow.
        EXPECT_LE(std::abs(s.back() - s.front()), 4 * steps[steps.size() / 2] + 256) << name;
    }
}

}  // namespace

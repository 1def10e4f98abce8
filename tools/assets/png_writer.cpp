// PNG, as written here (numbers big-endian, as PNG wants them):
//
//   8 bytes   signature 89 50 4E 47 0D 0A 1A 0A
//   chunks    length (4), type (4), data (length), CRC-32 of type and data (4):
//     IHDR    width (4), height (4), bit depth 8, colour type 6 (RGBA), compression 0,
//             filter 0, interlace 0
//     IDAT    the zlib stream of the rows, each row a filter byte 0 then R, G, B, A per pixel
//     IEND    no data
#include "png_writer.h"

#include <zlib.h>

#include <stdexcept>

#include "byte_writer.h"

namespace assets {

namespace {

void U32BigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    U32BigEndian(out, uint32_t(data.size()));
    std::vector<uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    U32BigEndian(out, uint32_t(crc32(0, typed.data(), uInt(typed.size()))));
}

std::vector<uint8_t> Rows(const Image& image, Rgb clear) {
    std::vector<uint8_t> rows;
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(0);  // no filter
        for (int x = 0; x < image.width; ++x) {
            const bool seeThrough = image.At(x, y) == clear;
            const Rgb c = seeThrough ? kBlack : image.At(x, y);
            rows.insert(rows.end(), {c.r, c.g, c.b, uint8_t(seeThrough ? 0 : 255)});
        }
    }
    return rows;
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& raw) {
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress a picture");
    packed.resize(size);
    return packed;
}

}  // namespace

void WritePng(const std::string& path, const Image& image, Rgb clear) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    U32BigEndian(header, uint32_t(image.width));
    U32BigEndian(header, uint32_t(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", Deflate(Rows(image, clear)));
    Chunk(out, "IEND", {});
    WriteFile(path, out);
}

}  // namespace assets

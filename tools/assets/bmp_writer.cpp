// Uncompressed 24-bit Windows bitmap, as written here (all numbers little-endian):
//
//   offset size  field
//   ------ ----  ------------------------------------------------------------
//        0    2  "BM"
//        2    4  file size in bytes
//        6    4  reserved, 0
//       10    4  offset of the pixel rows = 54
//       14    4  info header size = 40
//       18    4  width in pixels
//       22    4  height in pixels (positive: the rows are stored bottom row first)
//       26    2  planes = 1
//       28    2  bits per pixel = 24
//       30    4  compression = 0 (none)
//       34    4  size of the pixel rows in bytes
//       38    4  horizontal resolution, pixels per metre (2835 = 72 dpi)
//       42    4  vertical resolution, pixels per metre
//       46    4  palette colours used = 0
//       50    4  important colours = 0
//       54    …  pixel rows, bottom to top; each pixel B, G, R; each row padded with zero
//                bytes to a multiple of 4
#include "bmp_writer.h"

#include "byte_writer.h"

namespace assets {

namespace {

constexpr uint32_t kHeaderSize = 14 + 40;
constexpr int32_t kPixelsPerMetre = 2835;

uint32_t RowStride(int width) {
    return (uint32_t(width) * 3 + 3) & ~3u;
}

void WriteHeaders(ByteWriter& w, const Image& image) {
    const uint32_t pixelBytes = RowStride(image.width) * uint32_t(image.height);
    w.Text("BM");
    w.U32(kHeaderSize + pixelBytes);
    w.U32(0);
    w.U32(kHeaderSize);
    w.U32(40);
    w.I32(image.width);
    w.I32(image.height);
    w.U16(1);
    w.U16(24);
    w.U32(0);
    w.U32(pixelBytes);
    w.I32(kPixelsPerMetre);
    w.I32(kPixelsPerMetre);
    w.U32(0);
    w.U32(0);
}

void WriteRows(ByteWriter& w, const Image& image) {
    const uint32_t padding = RowStride(image.width) - uint32_t(image.width) * 3;
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.At(x, y);
            w.U8(c.b);
            w.U8(c.g);
            w.U8(c.r);
        }
        for (uint32_t i = 0; i < padding; ++i) w.U8(0);
    }
}

}  // namespace

void WriteBmp(const std::string& path, const Image& image) {
    ByteWriter w;
    WriteHeaders(w, image);
    WriteRows(w, image);
    WriteFile(path, w.Bytes());
}

}  // namespace assets

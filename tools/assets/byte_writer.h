#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assets {

// Collects the bytes of a file, every number little-endian, one field at a time.
class ByteWriter {
public:
    void U8(uint8_t v) { bytes_.push_back(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        U16(static_cast<uint16_t>(v));
        U16(static_cast<uint16_t>(v >> 16));
    }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void Text(std::string_view chars) {
        for (char c : chars) U8(static_cast<uint8_t>(c));
    }
    size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Writes the whole buffer; throws when the file cannot be written, so a broken build says so.
void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace assets

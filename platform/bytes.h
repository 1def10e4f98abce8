#pragma once
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Reads little-endian fields from a block of bytes. A field that does not fit in what is left is
// not read: the target keeps its value, the reader is marked short and every later read fails
// too, so a truncated file is read exactly as far as it goes and never past its end.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

    size_t Position() const { return position_; }
    size_t Remaining() const { return data_.size() - position_; }
    bool Short() const { return short_; }

    bool U8(uint8_t& out) {
        uint64_t v;
        if (!Take(1, v)) return false;
        out = static_cast<uint8_t>(v);
        return true;
    }
    bool I8(int8_t& out) {
        uint64_t v;
        if (!Take(1, v)) return false;
        out = static_cast<int8_t>(static_cast<uint8_t>(v));
        return true;
    }
    bool U16(uint16_t& out) {
        uint64_t v;
        if (!Take(2, v)) return false;
        out = static_cast<uint16_t>(v);
        return true;
    }
    bool I16(int16_t& out) {
        uint64_t v;
        if (!Take(2, v)) return false;
        out = static_cast<int16_t>(static_cast<uint16_t>(v));
        return true;
    }
    bool U32(uint32_t& out) {
        uint64_t v;
        if (!Take(4, v)) return false;
        out = static_cast<uint32_t>(v);
        return true;
    }
    bool I32(int32_t& out) {
        uint64_t v;
        if (!Take(4, v)) return false;
        out = static_cast<int32_t>(static_cast<uint32_t>(v));
        return true;
    }
    bool F64(double& out) {
        uint64_t v;
        if (!Take(8, v)) return false;
        out = std::bit_cast<double>(v);
        return true;
    }
    bool Skip(size_t count) {
        if (!Fits(count)) return false;
        position_ += count;
        return true;
    }
    // A short string in a slot of slotSize bytes: a length byte, the bytes, then filler that is
    // not significant. A length that runs past the slot is cut at the slot's end.
    bool ShortString(std::string& out, size_t slotSize) {
        if (slotSize == 0 || !Fits(slotSize)) return false;
        const size_t length = std::min<size_t>(data_[position_], slotSize - 1);
        out.assign(reinterpret_cast<const char*>(data_.data() + position_ + 1), length);
        position_ += slotSize;
        return true;
    }

private:
    bool Fits(size_t count) {
        if (short_ || count > Remaining()) {
            short_ = true;
            return false;
        }
        return true;
    }
    bool Take(size_t count, uint64_t& out) {
        if (!Fits(count)) return false;
        out = 0;
        for (size_t i = 0; i < count; ++i) out |= uint64_t{data_[position_ + i]} << (8 * i);
        position_ += count;
        return true;
    }

    std::span<const uint8_t> data_;
    size_t position_ = 0;
    bool short_ = false;
};

// Appends little-endian fields to a growing block of bytes.
class ByteWriter {
public:
    void U8(uint8_t v) { Put(v, 1); }
    void I8(int8_t v) { Put(static_cast<uint8_t>(v), 1); }
    void U16(uint16_t v) { Put(v, 2); }
    void I16(int16_t v) { Put(static_cast<uint16_t>(v), 2); }
    void U32(uint32_t v) { Put(v, 4); }
    void I32(int32_t v) { Put(static_cast<uint32_t>(v), 4); }
    void F64(double v) { Put(std::bit_cast<uint64_t>(v), 8); }
    void Zeros(size_t count) { bytes_.insert(bytes_.end(), count, 0); }
    // A length byte and at most slotSize − 1 bytes of the string, padded with zeros to slotSize.
    // Callers cut text at a character boundary first; this cut only keeps the slot intact.
    void ShortString(std::string_view s, size_t slotSize) {
        if (slotSize == 0) return;
        const size_t length = std::min(s.size(), std::min<size_t>(slotSize - 1, 255));
        U8(static_cast<uint8_t>(length));
        bytes_.insert(bytes_.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(length));
        Zeros(slotSize - 1 - length);
    }

    size_t Size() const { return bytes_.size(); }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    void Put(uint64_t v, size_t count) {
        for (size_t i = 0; i < count; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }

    std::vector<uint8_t> bytes_;
};

}  // namespace platform

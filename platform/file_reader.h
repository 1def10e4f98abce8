#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A file opened for reading a piece at a time. A file far larger than its reader expects then
// costs only the part that is read, never its whole size in memory or time.
class FileReader {
public:
    // Opens only a regular file (following links); anything else leaves the reader closed.
    explicit FileReader(const std::string& path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    // The size the file had when it was opened; a closed reader has 0.
    uint64_t Size() const { return size_; }
    // Up to count bytes from where the last read ended. Fewer only at the end of the file, which
    // is where it ended when it was opened, or after a read error.
    std::vector<uint8_t> Read(size_t count);

private:
    int fd_ = -1;
    uint64_t size_ = 0;
    uint64_t position_ = 0;
};

// At most maxBytes from the start of a file; nothing when there is no regular file to read.
std::optional<std::vector<uint8_t>> ReadFileHead(const std::string& path, size_t maxBytes);

}  // namespace platform

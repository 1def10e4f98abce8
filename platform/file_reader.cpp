/*
 * Reads regular files in bounded pieces. The constructor opens and checks the file and records its
 * size, and each Read moves a position forward that never passes that size. ReadFileHead builds a
 * reader and takes one piece from the start of the file.
 */
#include "platform/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

FileReader::FileReader(const std::string& path) {
    // Non-blocking so that a pipe standing at the path cannot hold the game; it is refused below.
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) return;
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    size_ = static_cast<uint64_t>(info.st_size);
}

FileReader::~FileReader() {
    if (fd_ >= 0) ::close(fd_);
}

std::vector<uint8_t> FileReader::Read(size_t count) {
    // The piece is capped by what is left of the size recorded at open, so a file that grows later
    // is not read past that size. At the end the vector starts empty and no read is made.
    std::vector<uint8_t> bytes(static_cast<size_t>(std::min<uint64_t>(count, size_ - position_)));
    size_t filled = 0;
    while (fd_ >= 0 && filled < bytes.size()) {
        const ssize_t got = ::read(fd_, bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        // Zero means end of file, and a negative result other than an interruption is an error.
        // Either way the bytes gathered so far are kept and returned.
        if (got <= 0) break;
        filled += static_cast<size_t>(got);
    }
    bytes.resize(filled);
    position_ += filled;
    return bytes;
}

std::optional<std::vector<uint8_t>> ReadFileHead(const std::string& path, size_t maxBytes) {
    FileReader reader(path);
    if (!reader.IsOpen()) return std::nullopt;
    return reader.Read(maxBytes);
}

}  // namespace platform

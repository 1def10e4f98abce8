/*
 * Writes a finished byte buffer to disk in one call, first creating any missing parent folders and
 * replacing an existing file at the path.
 */
#include "byte_writer.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace assets {

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream's state reflects a failed open as well as a failed write, so one check covers
    // both.
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace assets

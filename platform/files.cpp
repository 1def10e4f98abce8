#include "platform/files.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/names.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// The entry of folder whose name matches part without regard to case, or part itself.
std::string FindEntry(const fs::path& folder, const std::string& part) {
    if (part.empty() || part == "." || part == ".." || Exists(folder / part)) return part;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (SameNameIgnoringCase(name, part)) return name;
    }
    return part;
}

}  // namespace

std::string ProgramFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "./";
    return exe.parent_path().string() + "/";
}

std::string ResolvePath(const std::string& folder, const std::string& relative) {
    std::string name = relative;
    std::ranges::replace(name, '\\', '/');
    if (Exists(folder + name)) return folder + name;

    fs::path resolved = folder;
    size_t start = 0;
    while (start <= name.size()) {
        const size_t slash = std::min(name.find('/', start), name.size());
        resolved /= FindEntry(resolved, name.substr(start, slash - start));
        start = slash + 1;
    }
    return resolved.string();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool FolderExists(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

bool CreateFolder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    return FolderExists(path);
}

bool DeleteFile(const std::string& path) {
    std::error_code ec;
    return FileExists(path) && fs::remove(path, ec);
}

bool RenameFile(const std::string& from, const std::string& to) {
    if (!Exists(from) || Exists(to)) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temporary = path + ".tmp";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    written = std::fflush(out) == 0 && written;
    written = fsync(fileno(out)) == 0 && written;
    written = std::fclose(out) == 0 && written;
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    std::remove(temporary.c_str());
    return false;
}

bool AppendToFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (!FileExists(path)) return false;
    std::FILE* out = std::fopen(path.c_str(), "ab");
    if (!out) return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    written = std::fclose(out) == 0 && written;
    return written;
}

std::vector<FolderEntry> ListFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        entries.push_back({it->path().filename().string(), it->is_directory(kind)});
    }
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

}  // namespace platform

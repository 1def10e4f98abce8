/*
 * File system helpers for the game. They join game-style relative names with a case-insensitive
 * lookup, check for files and folders, and write whole files through a temporary beside each
 * target followed by a rename. WriteWholeFile and WriteWholeFiles share WriteTemporary, and
 * RemoveStrayTemporaries clears the temporaries that a cut-short write left behind, matching the
 * same suffix. Appends and listings work directly on the single file or folder.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/names.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporarySuffix = ".tmp";

// The temporary lies in the target's own folder, so the later rename never crosses file systems.
std::string TemporaryFor(const std::string& path) {
    return path + std::string(TemporarySuffix);
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written also counts as failure, so the loop cannot spin without progress.
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Unlinking takes a link itself, never what it points to, and fails on a folder; the exclusive
// create then refuses any entry that stands at the name, even one that came back in between,
// instead of following or reusing it.
bool WriteTemporary(const std::string& temporary, const std::vector<uint8_t>& bytes) {
    ::unlink(temporary.c_str());
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool written = WriteAll(fd, bytes);
    // The data is synced to disk before the rename can make it the target's contents. Each step
    // runs even after an earlier one failed, so the descriptor is always closed, and any failure
    // removes the partial temporary.
    written = ::fsync(fd) == 0 && written;
    written = ::close(fd) == 0 && written;
    if (!written) ::unlink(temporary.c_str());
    return written;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    // symlink_status looks at a link itself, so a dangling link still counts as present; an error
    // counts as absent.
    return fs::exists(fs::symlink_status(p, ec));
}

// The entry of folder whose name matches part without regard to case, or part itself.
std::string FindEntry(const fs::path& folder, const std::string& part) {
    // An exact match, even a dangling link, is kept without scanning. An empty part (from a
    // doubled or trailing slash) and dot parts pass through unchanged.
    if (part.empty() || part == "." || part == ".." || Exists(folder / part)) return part;
    std::error_code ec;
    // When several entries differ only by case, the first one in iteration order wins. A folder
    // that cannot be read yields the part unchanged.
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
    // Without /proc/self/exe the current folder is used.
    if (ec) return "./";
    return exe.parent_path().string() + "/";
}

std::string ResolvePath(const std::string& folder, const std::string& relative) {
    std::string name = relative;
    std::ranges::replace(name, '\\', '/');
    // The exact path is tried first, so the scan of each component runs only when a name is
    // missing.
    if (Exists(folder + name)) return folder + name;

    fs::path resolved = folder;
    size_t start = 0;
    // The loop runs once past the last slash. For "DIB/title.DIB" (13 characters), start goes 0,
    // then 4, then 14, so the final component is joined before the loop ends.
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
    // Success is judged by the folder being there afterwards, so a folder that already existed
    // counts as created.
    return FolderExists(path);
}

bool DeleteFile(const std::string& path) {
    std::error_code ec;
    // is_regular_file follows links, but remove takes a link itself, so a link to a file is
    // deleted and not its target. A folder at the path gives false.
    return FileExists(path) && fs::remove(path, ec);
}

bool RenameFile(const std::string& from, const std::string& to) {
    // Both checks look at links themselves, so a dangling link at the target also blocks the
    // rename.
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
    // Only a stream failure turns into nullopt; an empty file gives an empty vector.
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    return WriteWholeFiles({{path, bytes}});
}

bool WriteWholeFiles(const std::vector<FileWrite>& files) {
    size_t prepared = 0;
    // The loop stops at the first temporary that fails, leaving prepared as the count that were
    // written.
    while (prepared < files.size() &&
           WriteTemporary(TemporaryFor(files[prepared].path), files[prepared].bytes))
        ++prepared;
    if (prepared < files.size()) {
        // The temporaries already written are removed, so a failed batch leaves every target as it
        // was.
        for (size_t i = 0; i < prepared; ++i) ::unlink(TemporaryFor(files[i].path).c_str());
        return false;
    }
    bool renamed = true;
    for (const FileWrite& file : files) {
        const std::string temporary = TemporaryFor(file.path);
        // A failed rename does not stop the rest: the remaining files are still renamed and the
        // result becomes false.
        if (std::rename(temporary.c_str(), file.path.c_str()) == 0) continue;
        ::unlink(temporary.c_str());
        renamed = false;
    }
    return renamed;
}

void RemoveStrayTemporaries(const std::string& folder, std::string_view extension,
                            Subfolders subfolders) {
    // With extension ".dat" the ending is ".dat.tmp". The length check below skips a name that is
    // the ending alone.
    const std::string ending = std::string(extension) + std::string(TemporarySuffix);
    std::vector<fs::path> strays;
    const auto consider = [&](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        std::error_code kind;
        // The entry is judged itself, not what it points to, so a link named like a temporary is
        // taken, and unlink then removes only the link.
        if (name.size() > ending.size() && name.ends_with(ending) &&
            !fs::is_directory(entry.symlink_status(kind)))
            strays.push_back(entry.path());
    };
    // Paths are gathered first and removed after the walk, so the folder does not change under a
    // running iterator.
    std::error_code ec;
    if (subfolders == Subfolders::Searched) {
        // A linked folder is not entered: what it holds is not ours to remove.
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
             it.increment(ec))
            consider(*it);
    } else {
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            consider(*it);
    }
    // A temporary that cannot be removed is left in place without any report.
    for (const fs::path& stray : strays) ::unlink(stray.c_str());
}

// No create and no following: a file missing at the path, or a link or anything but a plain file
// standing there, fails the append instead of sending the events somewhere else.
bool AppendToFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    // fstat on the open descriptor checks what was actually opened, so a folder, device or pipe at
    // the path fails the append.
    bool written = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && WriteAll(fd, bytes);
    written = ::close(fd) == 0 && written;
    return written;
}

std::vector<FolderEntry> ListFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    std::error_code ec;
    // A read error partway through ends the listing with the entries gathered so far.
    for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        // is_directory follows links, so a link to a folder is listed as a folder; an error marks
        // the entry as not a folder.
        entries.push_back({it->path().filename().string(), it->is_directory(kind)});
    }
    // Names compare byte by byte, so upper-case names sort before lower-case ones.
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

}  // namespace platform

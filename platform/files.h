#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The folder of the program file, ending with '/'.
std::string ProgramFolder();

// Joins a folder (ending with '/') and a relative name written the game's way ("DIB\title.DIB"):
// backslashes become '/', and where the exact name is missing a component is looked up without
// regard to letter case.
std::string ResolvePath(const std::string& folder, const std::string& relative);

bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);
bool CreateFolder(const std::string& path);  // with missing parents
bool DeleteFile(const std::string& path);
// Fails when the target exists or the source is missing.
bool RenameFile(const std::string& from, const std::string& to);

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);
// Writes to a temporary file beside the target (its name and ".tmp") and renames it over the
// target, so a crash never leaves half a file. The temporary is always a new file: whatever stood
// at its name is removed first, so neither a stray of ours nor a planted link is written through,
// and a link at the target is replaced by the file, never followed.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

struct FileWrite {
    std::string path;
    std::vector<uint8_t> bytes;
};
// Files that belong together, each written as WriteWholeFile writes it, but every temporary is
// written before any is renamed: a write that fails changes none of the files, and a crash can
// only fall between two renames. False when a file could not be written.
bool WriteWholeFiles(const std::vector<FileWrite>& files);

// At start-up: removes from a folder (and, when asked, from the folders below it, links to folders
// not followed) the temporaries that writes cut short left beside files whose names end in
// extension (".dat"). Folders and every other name are left alone.
enum class Subfolders : uint8_t { Skipped, Searched };
void RemoveStrayTemporaries(const std::string& folder, std::string_view extension,
                            Subfolders subfolders = Subfolders::Skipped);

}  // namespace platform

namespace platform {

// Adds bytes at the end of an existing file; false (and nothing written) when the file is
// missing or a symbolic link stands at the path. Replay events are appended a few at a time while
// the match runs.
bool AppendToFile(const std::string& path, const std::vector<uint8_t>& bytes);

// One entry of a folder listing.
struct FolderEntry {
    std::string name;
    bool folder = false;
};
// The entries of a folder, sorted by name, without "." and ".."; empty when it cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& path);

}  // namespace platform

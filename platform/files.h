#pragma once
#include <cstdint>
#include <optional>
#include <string>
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
// Writes to a temporary file beside the target and renames it over the target, so a crash never
// leaves half a file.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace platform

namespace platform {

// Adds bytes at the end of an existing file; false (and nothing written) when the file is
// missing. Replay events are appended a few at a time while the match runs.
bool AppendToFile(const std::string& path, const std::vector<uint8_t>& bytes);

// One entry of a folder listing.
struct FolderEntry {
    std::string name;
    bool folder = false;
};
// The entries of a folder, sorted by name, without "." and ".."; empty when it cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& path);

}  // namespace platform

/*
 * Decides where the game reads its assets and writes its players' files, in two steps.
 * GatherFolderFacts probes the file system and the environment once, and ChooseGameFolders turns
 * those facts into folders without touching the disk. HoldsGameAssets and FolderWritable are the
 * probes the gathering step uses.
 */
#include "platform/game_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/files.h"

namespace platform {

namespace {

constexpr const char* InstalledAssets = "../share/tessarok/";

std::string WithSlash(std::string folder) {
    // An empty folder stays empty instead of becoming "/", the root.
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    const std::string home = Environment("HOME");
    if (!home.empty()) return home;
    const passwd* user = getpwuid(getuid());
    // With HOME unset or empty, the password database is asked; the result is empty when both
    // fail.
    return user && user->pw_dir ? user->pw_dir : "";
}

// The user's data folder; a relative $XDG_DATA_HOME is to be ignored, as the base-directory rules
// say.
std::string UserDataFolder(const FolderFacts& facts) {
    // An empty or relative XDG_DATA_HOME falls through to the home folder. With no home folder
    // either, the program folder is used.
    if (!facts.xdgDataHome.empty() && facts.xdgDataHome.front() == '/')
        return WithSlash(facts.xdgDataHome) + "tessarok/";
    if (!facts.home.empty()) return WithSlash(facts.home) + ".local/share/tessarok/";
    return facts.programFolder;
}

}  // namespace

GameFolders ChooseGameFolders(const FolderFacts& facts) {
    GameFolders folders;
    // Assets beside the program win over installed ones, so a build folder keeps using its own
    // pictures even when an installed copy exists.
    const bool installed = !facts.assetsBesideProgram && !facts.installedAssets.empty();
    folders.assets = installed ? facts.installedAssets : facts.programFolder;
    // Without --data, a build folder that cannot be written sends the data to the user folder
    // while the assets stay beside the program.
    if (!facts.dataOption.empty())
        folders.data = WithSlash(facts.dataOption);
    else if (facts.assetsBesideProgram && facts.programFolderWritable)
        folders.data = facts.programFolder;
    else
        folders.data = UserDataFolder(facts);
    return folders;
}

FolderFacts GatherFolderFacts(const std::string& programFolder, const std::string& dataOption) {
    FolderFacts facts;
    facts.programFolder = WithSlash(programFolder);
    facts.assetsBesideProgram = HoldsGameAssets(facts.programFolder);
    facts.programFolderWritable = FolderWritable(facts.programFolder);
    const std::string installed =
        std::filesystem::path(facts.programFolder + InstalledAssets).lexically_normal().string();
    if (HoldsGameAssets(installed)) facts.installedAssets = WithSlash(installed);
    facts.dataOption = dataOption;
    facts.xdgDataHome = Environment("XDG_DATA_HOME");
    facts.home = HomeFolder();
    return facts;
}

bool HoldsGameAssets(const std::string& folder) {
    return FileExists(ResolvePath(WithSlash(folder), "Images/Blocks.bmp"));
}

bool FolderWritable(const std::string& folder) {
    std::string probe = WithSlash(folder) + ".tessarok-write-test-XXXXXX";
    // mkstemp fills in the XXXXXX and creates the file exclusively, so an existing file is never
    // reused; the probe is removed at once.
    const int fd = mkstemp(probe.data());
    if (fd < 0) return false;
    close(fd);
    std::remove(probe.c_str());
    return true;
}

}  // namespace platform

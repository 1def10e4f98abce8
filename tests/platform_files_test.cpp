#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform_temp_folder.h"

using platform::ReadWholeFile;
using platform::ResolvePath;
using platform::WriteWholeFile;

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

}  // namespace

TEST(ResolvePath, FindsEachComponentWithoutRegardToCase) {
    TempFolder folder;
    folder.Write("DIB/title.dib", "x");
    folder.Write("Sounds/Hit.wav", "x");
    struct Case {
        const char* relative;
        const char* resolved;
    } cases[] = {
        {"DIB\\title.DIB", "DIB/title.dib"},
        {"dib/TITLE.dib", "DIB/title.dib"},
        {"Sounds\\hit.WAV", "Sounds/Hit.wav"},
        {"DIB\\missing.dib", "DIB/missing.dib"},  // the missing part is kept as written
        {"NEW\\file.dat", "NEW/file.dat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePath(folder.Path(), c.relative), folder.Path() + c.resolved) << c.relative;
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    const std::string folder = platform::ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(platform::FolderExists(folder));
}

TEST(WriteWholeFile, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempFolder folder;
    const std::string path = folder.Write("Option.dat", "a much longer old content");
    ASSERT_TRUE(WriteWholeFile(path, Bytes("new")));
    EXPECT_EQ(ReadWholeFile(path), Bytes("new"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(WriteWholeFile, AFailedWriteKeepsTheOldFile) {
    TempFolder folder;
    const std::string path = folder.Write("Option.dat", "old");
    // The temporary cannot be created where a folder of its name stands.
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(WriteWholeFile(path, Bytes("new")));
    EXPECT_EQ(ReadWholeFile(path), Bytes("old"));
    EXPECT_FALSE(WriteWholeFile(folder.Path() + "gone/Option.dat", Bytes("new")));
    EXPECT_FALSE(platform::FolderExists(folder.Path() + "gone"));
}

// A link planted at the temporary name or at the target never sends the write elsewhere: the
// file it points to (or would create) is left alone and the target becomes a file of its own.
TEST(WriteWholeFile, NeverWritesThroughALink) {
    for (const char* linked : {"Option.dat.tmp", "Option.dat"}) {
        for (const bool pointsAtAFile : {true, false}) {
            SCOPED_TRACE(std::string(linked) + (pointsAtAFile ? " to a file" : " to nothing"));
            TempFolder folder;
            const std::string other = folder.Path() + "other";
            if (pointsAtAFile) folder.Write("other", "precious");
            std::filesystem::create_symlink(other, folder.Path() + linked);
            const std::string path = folder.Path() + "Option.dat";

            ASSERT_TRUE(WriteWholeFile(path, Bytes("new")));
            EXPECT_EQ(ReadWholeFile(other),
                      pointsAtAFile ? std::optional(Bytes("precious")) : std::nullopt);
            EXPECT_FALSE(std::filesystem::is_symlink(path));
            EXPECT_EQ(ReadWholeFile(path), Bytes("new"));
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp")));
        }
    }
}

// What a write cut short left behind is removed at start-up; nothing else is. Settings, roster and
// records lie in the data folder itself; replays in the date folders under Replay/.
TEST(RemoveStrayTemporaries, RemovesOurOwnTemporariesOnly) {
    struct Case {
        const char* extension;
        platform::Subfolders subfolders;
        std::vector<std::string> strays, kept;
    };
    using enum platform::Subfolders;
    const Case cases[] = {
        {".dat",
         Skipped,
         {"Ken.dat.tmp", "Option.dat.tmp"},
         {"Ken.dat", "notes.tmp", "sub/Ken.dat.tmp", "x.rpl.tmp"}},
        {".rpl",
         Searched,
         {"Replay110(01).rpl.tmp", "2026-12-12/Replay110(02).rpl.tmp",
          "2026-12-12/deep/Check110(03).rpl.tmp"},
         {"2026-12-12/Replay110(01).rpl", "2026-12-12/Ken.dat.tmp", "notes.tmp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extension);
        TempFolder root;
        const std::string data = root.Path() + "data/";
        for (const std::string& name : c.strays) root.Write("data/" + name, "half");
        for (const std::string& name : c.kept) root.Write("data/" + name, "whole");
        const std::string ending = std::string(c.extension) + ".tmp";
        // A link at a temporary's name goes, the file it points to stays; a folder of such a name
        // stays, and so does what a linked folder holds.
        const std::string target = root.Write("outside/kept", "x");
        const std::string beyond = root.Write("outside/linked" + ending, "not ours");
        std::filesystem::create_symlink(target, data + "link" + ending);
        std::filesystem::create_directory(data + "folder" + ending);
        std::filesystem::create_directory_symlink(root.Path() + "outside", data + "linked");

        platform::RemoveStrayTemporaries(data, c.extension, c.subfolders);
        for (const std::string& name : c.strays)
            EXPECT_FALSE(std::filesystem::exists(data + name)) << name;
        for (const std::string& name : c.kept)
            EXPECT_EQ(ReadWholeFile(data + name), Bytes("whole")) << name;
        EXPECT_FALSE(
            std::filesystem::exists(std::filesystem::symlink_status(data + "link" + ending)));
        EXPECT_EQ(ReadWholeFile(target), Bytes("x"));
        EXPECT_TRUE(platform::FolderExists(data + "folder" + ending));
        EXPECT_EQ(ReadWholeFile(beyond), Bytes("not ours"));
    }
}

// Replay events go only onto the end of the plain file at the path; anything else standing there
// fails the append and nothing is written anywhere.
TEST(AppendToFile, AppendsOnlyToAPlainFileThatIsThere) {
    enum class At { File, Missing, LinkToFile, LinkToNothing, Folder };
    for (const At at : {At::File, At::Missing, At::LinkToFile, At::LinkToNothing, At::Folder}) {
        SCOPED_TRACE(static_cast<int>(at));
        TempFolder folder;
        const std::string path = folder.Path() + "Replay110(01).rpl";
        const std::string other = folder.Path() + "other";
        if (at == At::File) folder.Write("Replay110(01).rpl", "head");
        if (at == At::LinkToFile) folder.Write("other", "precious");
        if (at == At::LinkToFile || at == At::LinkToNothing)
            std::filesystem::create_symlink(other, path);
        if (at == At::Folder) std::filesystem::create_directory(path);

        EXPECT_EQ(platform::AppendToFile(path, Bytes("+events")), at == At::File);
        // Read through the path, a link shows its file untouched.
        const std::optional<std::vector<uint8_t>> atPath =
            at == At::File         ? std::optional(Bytes("head+events"))
            : at == At::LinkToFile ? std::optional(Bytes("precious"))
                                   : std::nullopt;
        EXPECT_EQ(ReadWholeFile(path), atPath);
        EXPECT_EQ(ReadWholeFile(other),
                  at == At::LinkToFile ? std::optional(Bytes("precious")) : std::nullopt);
    }
}

TEST(ReadWholeFile, MissingFileOrFolderGivesNothing) {
    TempFolder folder;
    EXPECT_EQ(ReadWholeFile(folder.Path() + "missing"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.Path()), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.Write("empty", "")), std::vector<uint8_t>{});
}

TEST(RenameFile, RefusesAnExistingTargetOrAMissingSource) {
    TempFolder folder;
    const std::string a = folder.Write("a", "A"), b = folder.Write("b", "B");
    const std::string missing = folder.Path() + "missing", c = folder.Path() + "c";
    EXPECT_FALSE(platform::RenameFile(a, b));
    EXPECT_FALSE(platform::RenameFile(missing, c));
    EXPECT_EQ(ReadWholeFile(b), Bytes("B"));
    EXPECT_FALSE(platform::FileExists(c));
    EXPECT_TRUE(platform::RenameFile(a, c));
    EXPECT_FALSE(platform::FileExists(a));
    EXPECT_EQ(ReadWholeFile(c), Bytes("A"));
}

TEST(Folders, CreateWithParentsAndDeleteFiles) {
    TempFolder folder;
    const std::string deep = folder.Path() + "Replay/2026-12-12";
    EXPECT_TRUE(platform::CreateFolder(deep));
    EXPECT_TRUE(platform::FolderExists(deep));
    EXPECT_FALSE(platform::FileExists(deep));
    const std::string file = folder.Write("x", "x");
    EXPECT_FALSE(platform::CreateFolder(file + "/sub"));
    EXPECT_TRUE(platform::DeleteFile(file));
    EXPECT_FALSE(platform::DeleteFile(file));
    EXPECT_FALSE(platform::DeleteFile(deep));  // folders are not files
}

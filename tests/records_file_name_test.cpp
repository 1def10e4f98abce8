/*
 * Checks records::RecordFilePath, which turns a player name into the path of that player's record
 * file. Hostile names must each give a distinct file directly inside the data folder, not starting
 * with a dot and at most 255 bytes long, and SaveData must then create exactly one file per name;
 * plain names keep their text with .dat added.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "match/match.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform_temp_folder.h"
#include "records/player_record.h"
#include "records/record_data.h"
#include "records/record_file_name.h"

namespace {

std::string Repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// Names come from the keyboard and from a remote peer: each must land in its own file directly
// inside the data folder, never on the game's own files.
TEST(RecordFileName, HostileNamesMapToDistinctFilesInsideTheDataFolder) {
    TempFolder folder;
    // Names come in near pairs told apart only by letter case, the byte after an embedded NUL, or
    // the last character of 127 kana (381 UTF-8 bytes, beyond the 255 limit), and each pair must
    // still give two paths; Option and PlayerNames would plainly map onto the option and roster
    // files.
    const std::vector<std::string> names{"../x",
                                         "a/b",
                                         "a\\b",
                                         "a:b",
                                         ".",
                                         "..",
                                         ".hidden",
                                         "%2E.%2Fx",
                                         std::string("a\0b", 3),
                                         std::string("a\0c", 3),
                                         "a\nb",
                                         "GUEST",
                                         "guest",
                                         "たこ",
                                         "Option",
                                         "option",
                                         "PlayerNames",
                                         "x.dat",
                                         "x.dat.tmp",
                                         Repeat("あ", 127),
                                         Repeat("あ", 126) + "い",
                                         Repeat("/", 255)};

    platform::RandomGenerator random;
    match::Match match(random);
    std::set<std::string> paths;
    for (const std::string& name : names) {
        const std::string path = records::RecordFilePath(folder.Path(), name);
        SCOPED_TRACE(path);
        ASSERT_EQ(path.rfind(folder.Path(), 0), 0u);
        const std::string file = path.substr(folder.Path().size());
        EXPECT_EQ(file.find('/'), std::string::npos);
        EXPECT_NE(file[0], '.');
        EXPECT_LE(file.size(), 255u);
        // The set shrinks on any duplicate path, which the size check after the loop catches.
        paths.insert(path);

        match.Seats[0].Name = name;
        // SaveData needs an allocated record for the seat; a fresh PlayerRecord is enough.
        const records::SeatRecords seatRecords{std::make_shared<records::PlayerRecord>()};
        ASSERT_TRUE(records::SaveData(folder.Path(), match, seatRecords, 0));
        EXPECT_TRUE(platform::FileExists(path));
    }
    EXPECT_EQ(paths.size(), names.size());

    size_t files = 0;
    // Directories also fail is_regular_file, so a name that made a subfolder shows up here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        ++files;
    }
    EXPECT_EQ(files, names.size());  // no option or roster file was overwritten
    EXPECT_FALSE(std::filesystem::exists(folder.Path() + "../x.dat"));
    EXPECT_FALSE(platform::FileExists(folder.Path() + "Option.dat"));
    EXPECT_FALSE(platform::FileExists(folder.Path() + "PlayerNames.dat"));
}

TEST(RecordFileName, PlainNamesStayReadable) {
    EXPECT_EQ(records::RecordFilePath("/d/", "GUEST"), "/d/GUEST.dat");
    EXPECT_EQ(records::RecordFilePath("/d/", "たこ焼き"), "/d/たこ焼き.dat");
    EXPECT_EQ(records::RecordFilePath("/d/", "a.b"), "/d/a.b.dat");
}

}  // namespace

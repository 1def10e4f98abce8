/*
 * Checks how the program decides where its pictures are read from and where its writable data
 * goes. GatherFolderFacts looks at the disk from a program folder and reports what it finds as
 * FolderFacts. ChooseGameFolders makes a choice from those facts alone, so its cases are plain
 * structs with no files behind them. FolderWritable is tested on its own by really creating a
 * file.
 */
#include <gtest/gtest.h>

#include "platform/game_folders.h"
#include "platform_temp_folder.h"

using platform::ChooseGameFolders;
using platform::FolderFacts;

TEST(ChooseGameFolders, PicksTheAssetsAndTheDataFolder) {
    const std::string build = "/home/ann/tessarok/build/";
    const std::string bin = "/usr/bin/";
    const std::string share = "/usr/share/tessarok/";
    // Each facts row gives, in order: the program folder, whether pictures lie beside it, whether
    // it can be written, the installed pictures folder, the --data argument, XDG_DATA_HOME and the
    // home folder.
    struct Case {
        const char* what;
        FolderFacts facts;
        std::string assets, data;
    } cases[] = {
        {"a build folder it can write", {build, true, true, "", "", "", "/home/ann"}, build, build},
        {"a build folder it cannot write",
         {build, true, false, "", "", "", "/home/ann"},
         build,
         "/home/ann/.local/share/tessarok/"},
        {"installed",
         {bin, false, false, share, "", "", "/home/ann"},
         share,
         "/home/ann/.local/share/tessarok/"},
        {"installed into a prefix the user may write",
         {"/opt/t/bin/", false, true, "/opt/t/share/tessarok/", "", "", "/home/ann"},
         "/opt/t/share/tessarok/",
         "/home/ann/.local/share/tessarok/"},
        {"installed, XDG_DATA_HOME set",
         {bin, false, false, share, "", "/data/ann", "/home/ann"},
         share,
         "/data/ann/tessarok/"},
        {"a relative XDG_DATA_HOME is ignored",
         {bin, false, false, share, "", "data", "/home/ann"},
         share,
         "/home/ann/.local/share/tessarok/"},
        {"--data wins in a build folder",
         {build, true, true, "", "/tmp/d", "/data/ann", "/home/ann"},
         build,
         "/tmp/d/"},
        {"--data wins when installed",
         {bin, false, false, share, "/tmp/d/", "", "/home/ann"},
         share,
         "/tmp/d/"},
        {"no pictures anywhere: the program folder is named in the message",
         {bin, false, false, "", "", "", "/home/ann"},
         bin,
         "/home/ann/.local/share/tessarok/"},
    };
    // Pictures come from beside the program if they are there, else from the installed folder,
    // else from the program folder itself. Data goes beside the program only when pictures are
    // there and the folder can be written. Otherwise it goes under an absolute XDG_DATA_HOME, else
    // under home/.local/share/tessarok/. A --data argument beats all of these and gains a trailing
    // slash, so "/tmp/d" gives "/tmp/d/".
    for (const Case& c : cases) {
        const platform::GameFolders folders = ChooseGameFolders(c.facts);
        EXPECT_EQ(folders.assets, c.assets) << c.what;
        EXPECT_EQ(folders.data, c.data) << c.what;
    }
}

TEST(GatherFolderFacts, FindsTheInstalledPicturesFromTheProgramFolder) {
    TempFolder prefix;
    prefix.Write("bin/tessarok", "");
    prefix.Write("share/tessarok/Images/Blocks.bmp", "");
    const FolderFacts facts = platform::GatherFolderFacts(prefix.Path() + "bin", "");
    // The bin folder is passed without a trailing slash, yet programFolder comes back with one.
    EXPECT_EQ(facts.programFolder, prefix.Path() + "bin/");
    EXPECT_FALSE(facts.assetsBesideProgram);
    EXPECT_EQ(facts.installedAssets, prefix.Path() + "share/tessarok/");
}

TEST(GatherFolderFacts, ABuildFolderHoldsItsOwnPictures) {
    TempFolder build;
    build.Write("images/blocks.BMP", "");  // found without regard to case
    const FolderFacts facts = platform::GatherFolderFacts(build.Path(), "");
    EXPECT_TRUE(facts.assetsBesideProgram);
    EXPECT_TRUE(facts.programFolderWritable);
    // With pictures beside the program, installedAssets is reported empty.
    EXPECT_EQ(facts.installedAssets, "");
}

TEST(FolderWritable, TriesToCreateAFile) {
    TempFolder folder;
    EXPECT_TRUE(platform::FolderWritable(folder.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));  // the probe is gone
    // Not even the superuser creates files here.
    EXPECT_FALSE(platform::FolderWritable("/proc/"));
    // A folder that does not exist is reported as not writable.
    EXPECT_FALSE(platform::FolderWritable(folder.Path() + "missing/"));
}

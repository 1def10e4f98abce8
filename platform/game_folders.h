#pragma once
#include <string>

namespace platform {

// Where the game reads its pictures and sounds, and where it keeps what its players make.
// Both end with '/'.
struct GameFolders {
    std::string assets;  // "Images/", "DIB/", "Sounds/", "Escape.bmp"
    std::string data;    // options, roster, records, replays
};

// What the choice rests on, gathered once at start-up.
struct FolderFacts {
    std::string programFolder;         // the executable's folder
    bool assetsBesideProgram = false;  // a build folder: the pictures were made next to the program
    bool programFolderWritable = false;
    std::string installedAssets;  // "../share/tessarok/" from the program when it holds the
                                  // pictures, else empty
    std::string dataOption;       // --data DIR, or empty
    std::string xdgDataHome;      // $XDG_DATA_HOME, or empty
    std::string home;             // the user's home folder
};

// A build folder keeps everything together when the game may write there; an installed game
// reads from share/tessarok and writes into the user's data folder ($XDG_DATA_HOME/tessarok,
// else ~/.local/share/tessarok). --data wins over both for the players' files.
GameFolders ChooseGameFolders(const FolderFacts& facts);

// The facts for the running program.
FolderFacts GatherFolderFacts(const std::string& programFolder, const std::string& dataOption);

// Whether a picture set made by the generator lies in the folder.
bool HoldsGameAssets(const std::string& folder);

// Whether a file can be created in the folder (tried, not guessed from the mode bits, which say
// nothing for the superuser or a read-only mount).
bool FolderWritable(const std::string& folder);

}  // namespace platform

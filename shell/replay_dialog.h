#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace shell {

struct Game;

// One line of the list: a folder, or a replay file with what its header says.
struct ReplayDialogEntry {
    std::string name;
    bool folder = false;
    std::string detail;  // a file's players, lives and length ("GUEST vs duvor  3機  2:35")
};

// The file-open screen of "リプレイを見る": it stands over the options menu (scene 6) and lists
// the sub-folders and ".rpl" files of a folder under "Replay", starting in today's folder.
// Up and Down move, Enter opens a folder or plays a file, Escape cancels. A file that cannot be
// played leaves the screen standing, with the reason in its prompt lines.
struct ReplayFileDialog {
    std::string root;                        // the "Replay" folder; the dialogue never leaves it
    std::string folder;                      // the folder shown, ending with '/'
    std::vector<ReplayDialogEntry> entries;  // ".." first below the root, folders, files
    int cursor = 0;
    int top = 0;          // first entry on screen
    std::string message;  // why the last file chosen cannot be played, until the next key
};

constexpr int ReplayDialogRows = 10;

// Opens the screen over the options menu; today's folder is `today` ("26年12 月 8 日").
void OpenReplayDialog(Game& g, const std::string& today);
void DrawReplayDialog(Game& g);
void ReplayDialogKey(Game& g, uint16_t key);
// Lists a folder the dialogue's way: ".." (unless at the root), sub-folders (dated ones in date
// order), then ".rpl" files by name, each with its detail.
std::vector<ReplayDialogEntry> ReplayDialogEntries(const std::string& folder, bool atRoot);
// A file's detail line: the players and lives from its header, and the match's length up to its
// last recorded key (a match of computer players records none, and shows no length).
std::string ReplayDetail(const std::string& path);

}  // namespace shell

#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files.h"

namespace shell {

struct Game;

// The file-open screen of "リプレイを見る": it stands over the options menu (scene 6) and lists
// the sub-folders and ".rpl" files of a folder under "Replay", starting in today's folder.
// Up and Down move, Enter opens a folder or plays a file, Escape cancels.
struct ReplayFileDialog {
    std::string root;    // the "Replay" folder; the dialogue never leaves it
    std::string folder;  // the folder shown, ending with '/'
    std::vector<platform::FolderEntry> entries;  // ".." first below the root, folders, files
    int cursor = 0;
    int top = 0;  // first entry on screen
};

constexpr int ReplayDialogRows = 10;

// Opens the screen over the options menu; today's folder is `today` ("26年12 月 8 日").
void OpenReplayDialog(Game& g, const std::string& today);
void DrawReplayDialog(Game& g);
void ReplayDialogKey(Game& g, uint16_t key);
// Lists a folder the dialogue's way: ".." (unless at the root), sub-folders, then ".rpl" files,
// each group by name.
std::vector<platform::FolderEntry> ReplayDialogEntries(const std::string& folder, bool atRoot);

}  // namespace shell

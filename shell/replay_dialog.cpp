#include "shell/replay_dialog.h"

#include <algorithm>

#include "platform/keys.h"
#include "platform/names.h"
#include "shell/game.h"
#include "shell/menu_screen.h"
#include "shell/options_menu.h"
#include "shell/replay_playback.h"

namespace shell {

namespace {

constexpr int ListTop = 140;
constexpr int RowHeight = 30;
constexpr int BarHeight = 24;

bool IsReplayFile(const std::string& name) {
    return name.size() > 4 && platform::SameNameIgnoringCase(name.substr(name.size() - 4), ".rpl");
}

void ShowFolder(ReplayFileDialog& d, const std::string& folder) {
    d.folder = folder;
    d.entries = ReplayDialogEntries(folder, folder == d.root);
    d.cursor = 0;
    d.top = 0;
}

// Back to the options menu with the cursor still on "リプレイを見る", its screen repainted.
void BackToOptions(Game& g, const std::string& message) {
    g.ReplayDialog.reset();
    const int cursor = g.MenuScreen.Cursor[0];
    OpenOptions(g);
    g.MenuScreen.Cursor[0] = cursor;
    g.MenuScreen.Prompt = message;
}

}  // namespace

std::vector<platform::FolderEntry> ReplayDialogEntries(const std::string& folder, bool atRoot) {
    std::vector<platform::FolderEntry> folders, files;
    if (!atRoot) folders.push_back({"..", true});
    for (platform::FolderEntry& e : platform::ListFolder(folder)) {
        if (e.folder)
            folders.push_back(std::move(e));
        else if (IsReplayFile(e.name))
            files.push_back(std::move(e));
    }
    folders.insert(folders.end(), files.begin(), files.end());
    return folders;
}

void OpenReplayDialog(Game& g, const std::string& today) {
    auto d = std::make_unique<ReplayFileDialog>();
    d->root = platform::ResolvePath(g.DataFolder, "Replay") + "/";
    const std::string start = platform::ResolvePath(d->root, today) + "/";
    // Before the first recording of the day there is no folder of today: start one level up.
    ShowFolder(*d, platform::FolderExists(start) ? start : d->root);
    g.ReplayDialog = std::move(d);
    g.MenuScreen.RestoreScreen();
}

void DrawReplayDialog(Game& g) {
    if (!g.ReplayDialog || !g.screen.display.CanDraw()) return;
    ReplayFileDialog& d = *g.ReplayDialog;
    TMenuScreen& menu = g.MenuScreen;
    menu.RestoreScreen();
    menu.AdvancePulse();
    platform::Surface& back = g.Back();
    platform::Canvas canvas(back, g.screen.text);
    canvas.font.Color = 0xFFFFFF;
    canvas.font.Size = 24;
    const std::string title = "リプレイファイルを開く";
    canvas.TextOut((640 - canvas.TextWidth(title)) / 2, 50, title);

    canvas.font.Size = 16;
    // The folder below "Replay", so the line stays short.
    std::string where = "Replay/" + d.folder.substr(std::min(d.root.size(), d.folder.size()));
    canvas.TextOut((640 - canvas.TextWidth(where)) / 2, 100, where);

    if (d.entries.empty()) {
        const std::string none = "リプレイファイルがありません";
        canvas.TextOut((640 - canvas.TextWidth(none)) / 2, ListTop, none);
    }
    const int count = static_cast<int>(d.entries.size());
    for (int row = 0; row < ReplayDialogRows && d.top + row < count; ++row) {
        const int index = d.top + row;
        const int y = ListTop + row * RowHeight;
        if (index == d.cursor)
            back.FillRect({120, y - 2, 520, y - 2 + BarHeight}, platform::ColorMatch(menu.Pulse));
        const platform::FolderEntry& e = d.entries[index];
        const std::string text = e.folder ? "[" + e.name + "]" : e.name;
        canvas.TextOut(140, y, text);
    }
    canvas.font.Size = 12;
    const std::string help = "↑↓:選択  Enter:開く  Esc:やめる";
    canvas.TextOut((640 - canvas.TextWidth(help)) / 2, 450, help);
    g.screen.display.Flip();
}

void ReplayDialogKey(Game& g, uint16_t key) {
    if (!g.ReplayDialog) return;
    ReplayFileDialog& d = *g.ReplayDialog;
    const int count = static_cast<int>(d.entries.size());
    if (key == platform::VK_ESCAPE) {
        CancelReplayPlayback(g);
        BackToOptions(g, "");
        return;
    }
    if (key == platform::VK_UP && d.cursor > 0) --d.cursor;
    if (key == platform::VK_DOWN && d.cursor + 1 < count) ++d.cursor;
    d.top = std::clamp(d.top, d.cursor - ReplayDialogRows + 1, d.cursor);
    if (key != platform::VK_RETURN || count == 0) return;

    const platform::FolderEntry entry = d.entries[d.cursor];
    if (entry.name == "..") {
        std::string parent = d.folder.substr(0, d.folder.size() - 1);
        parent = parent.substr(0, parent.rfind('/') + 1);
        ShowFolder(d, parent.size() < d.root.size() ? d.root : parent);
        return;
    }
    if (entry.folder) {
        ShowFolder(d, d.folder + entry.name + "/");
        return;
    }
    const std::string path = d.folder + entry.name;
    g.ReplayDialog.reset();
    const std::string refusal = PlayReplayFile(g, path);
    if (!refusal.empty()) BackToOptions(g, refusal);
}

}  // namespace shell

/*
 * Runs the replay file-open screen, which lists one folder under the Replay root and hands a
 * chosen file to playback. ReplayDialogEntries builds a folder's list, and ShowFolder installs it
 * with the cursor and scroll both back at the top. DrawReplayDialog repaints the menu screen and
 * then draws the title, prompt, visible rows and scroll marks. ReplayDialogKey moves the cursor,
 * keeps it on screen, and on Enter either walks folders or calls PlayReplayFile. The dialog lives
 * in g.ReplayDialog until a file plays or Escape backs out.
 */
#include "shell/replay_dialog.h"

#include <algorithm>
#include <cstdio>

#include "platform/files.h"
#include "platform/keys.h"
#include "platform/names.h"
#include "records/replay_listing.h"
#include "shell/game.h"
#include "shell/menu_screen.h"
#include "shell/options_menu.h"
#include "shell/replay_playback.h"
#include "view/fitted_text.h"
#include "view/wrapped_text.h"

namespace shell {

namespace {

constexpr int ListTop = 156;
constexpr int RowHeight = 29;
constexpr platform::Rect Bar{40, -3, 600, 22};  // a row's highlight, from the row's text top
constexpr int NameX = 60;
constexpr int DetailRight = 580;
constexpr int MarkX = 608;
// The prompt lines under the title: the folder shown, or up to three lines of a refusal.
constexpr int PromptTop = 100;
constexpr int PromptWidth = 560;
constexpr size_t PromptLines = 3;
constexpr int PromptLineHeight = 16;
// The highlight is a steady dark bar, so white text on it reads at every moment; its rim pulses
// with the menus' colour.
constexpr uint32_t BarFill = 0x3A2A08;  // 0xBBGGRR: a deep blue
constexpr int RimWidth = 2;

// True only for names longer than four characters that end in ".rpl" in any letter case, so a file
// named just ".rpl" is not listed.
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
void BackToOptions(Game& g) {
    g.ReplayDialog.reset();
    // The cursor is read before OpenOptions and written back after it, so whatever OpenOptions
    // sets it to is overridden by the item that was chosen.
    const int cursor = g.MenuScreen.Cursor[0];
    OpenOptions(g);
    g.MenuScreen.Cursor[0] = cursor;
}

std::string Duration(uint32_t ticks) {
    const uint32_t seconds = ticks / 60;  // 60 ticks a second
    char text[32];
    // Minutes are not wrapped into hours. 9000 ticks are 150 seconds and show as 2:30, while
    // 216000 ticks are 3600 seconds and show as 60:00.
    std::snprintf(text, sizeof text, "%u:%02u", seconds / 60, seconds % 60);
    return text;
}

void DrawPrompt(platform::Canvas& canvas, const ReplayFileDialog& d) {
    if (d.message.empty()) {
        canvas.font.Size = 16;
        // The folder below "Replay", so the line stays short.
        const std::string where =
            "Replay/" + d.folder.substr(std::min(d.root.size(), d.folder.size()));
        // The min guards against a folder shorter than the root. At the root itself the line reads
        // just "Replay/", centred on the 640-pixel screen.
        canvas.TextOut((640 - canvas.TextWidth(where)) / 2, PromptTop, where);
        return;
    }
    canvas.font.Size = 12;
    const auto lines = view::WrapText(canvas, d.message, PromptWidth, PromptLines);
    for (size_t i = 0; i < lines.size(); ++i)
        canvas.TextOut((640 - canvas.TextWidth(lines[i])) / 2,
                       PromptTop + static_cast<int>(i) * PromptLineHeight, lines[i]);
}

void DrawHighlight(Game& g, int y) {
    platform::Surface& back = g.Back();
    const platform::Rect r{Bar.left, y + Bar.top, Bar.right, y + Bar.bottom};
    // The whole bar is first filled with the pulsing colour, then its inside with the dark fill
    // inset by RimWidth, which leaves a 2-pixel rim. A row at y 156 gets a bar from (40, 153) to
    // (600, 178).
    back.FillRect(r, platform::ColorMatch(static_cast<uint32_t>(g.MenuScreen.Pulse)));
    back.FillRect({r.left + RimWidth, r.top + RimWidth, r.right - RimWidth, r.bottom - RimWidth},
                  platform::ColorMatch(BarFill));
}

void DrawRow(platform::Canvas& canvas, const ReplayDialogEntry& e, int y) {
    canvas.font.Size = 16;
    const std::string name = e.folder ? "[" + e.name + "]" : e.name;
    canvas.TextOut(NameX, y, name);
    if (e.detail.empty()) return;
    canvas.font.Size = 12;
    // The detail's room runs from the name's end plus a 24-pixel gap to the right edge at 580. The
    // detail is fitted to that room, set right-aligned at 580, and placed 4 pixels lower to sit
    // level with the 16-point name.
    const int room = DetailRight - (NameX + canvas.TextWidth(name) + 24);
    const view::FittedText fitted = view::FitText(canvas, e.detail, room);
    view::TextOutFitted(canvas, DetailRight - fitted.width, y + 4, e.detail, fitted);
}

// "▲" beside the first row while entries lie above it, "▼" beside the last while more follow.
void DrawScrollMarks(platform::Canvas& canvas, const ReplayFileDialog& d) {
    canvas.font.Size = 14;
    const int count = static_cast<int>(d.entries.size());
    if (d.top > 0) canvas.TextOut(MarkX, ListTop, "▲");
    // With top 0 and twelve entries, rows 0 to 9 are shown, so only the lower mark appears, at y
    // 156 + 9 × 29 = 417.
    if (d.top + ReplayDialogRows < count)
        canvas.TextOut(MarkX, ListTop + (ReplayDialogRows - 1) * RowHeight, "▼");
}

}  // namespace

std::vector<ReplayDialogEntry> ReplayDialogEntries(const std::string& folder, bool atRoot) {
    std::vector<std::string> folders;
    std::vector<ReplayDialogEntry> files;
    for (const platform::FolderEntry& e : platform::ListFolder(folder)) {
        if (e.folder)
            folders.push_back(e.name);
        else if (IsReplayFile(e.name))
            files.push_back({e.name, false, ReplayDetail(folder + e.name)});
    }
    std::ranges::sort(folders, records::ReplayFolderBefore);
    std::vector<ReplayDialogEntry> entries;
    if (!atRoot) entries.push_back({"..", true, ""});
    for (const std::string& name : folders) entries.push_back({name, true, ""});
    entries.insert(entries.end(), files.begin(), files.end());
    return entries;
}

std::string ReplayDetail(const std::string& path) {
    const records::ReplaySummary s = records::SummariseReplayFile(path);
    if (!s.playable) return "再生できません";
    std::string detail =
        s.names[0] + " vs " + s.names[1] + "　" + std::to_string(s.initialLives) + "機";
    // A lastTick of 0 leaves the length off; otherwise, for example, 9300 ticks append "2:35".
    if (s.lastTick > 0) detail += "　" + Duration(s.lastTick);
    return detail;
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
    platform::Canvas canvas(g.Back(), g.screen.text);
    canvas.font.Color = 0xFFFFFF;
    canvas.font.Size = 24;
    const std::string title = "リプレイファイルを開く";
    canvas.TextOut((640 - canvas.TextWidth(title)) / 2, 50, title);
    DrawPrompt(canvas, d);

    canvas.font.Size = 16;
    if (d.entries.empty()) {
        const std::string none = "リプレイファイルがありません";
        canvas.TextOut((640 - canvas.TextWidth(none)) / 2, ListTop, none);
    }
    const int count = static_cast<int>(d.entries.size());
    for (int row = 0; row < ReplayDialogRows && d.top + row < count; ++row) {
        const int y = ListTop + row * RowHeight;
        if (d.top + row == d.cursor) DrawHighlight(g, y);
        DrawRow(canvas, d.entries[d.top + row], y);
    }
    DrawScrollMarks(canvas, d);
    canvas.font.Size = 12;
    const std::string help = "↑↓:選択  Enter:開く  Esc:やめる";
    canvas.TextOut((640 - canvas.TextWidth(help)) / 2, 452, help);
    g.screen.display.Flip();
}

void ReplayDialogKey(Game& g, uint16_t key) {
    if (!g.ReplayDialog) return;
    ReplayFileDialog& d = *g.ReplayDialog;
    d.message.clear();
    const int count = static_cast<int>(d.entries.size());
    if (key == platform::VK_ESCAPE) {
        CancelReplayPlayback(g);
        BackToOptions(g);
        return;
    }
    if (key == platform::VK_UP && d.cursor > 0) --d.cursor;
    if (key == platform::VK_DOWN && d.cursor + 1 < count) ++d.cursor;
    // Clamping top between cursor − 9 and cursor scrolls just enough to keep the cursor among the
    // ten rows. For example, cursor 12 with top 0 gives top 3. With no entries, cursor and top
    // both stay 0.
    d.top = std::clamp(d.top, d.cursor - ReplayDialogRows + 1, d.cursor);
    if (key != platform::VK_RETURN || count == 0) return;

    const ReplayDialogEntry entry = d.entries[d.cursor];
    if (entry.name == "..") {
        // The folder ends with '/'. Dropping that slash and cutting after the previous '/' gives
        // the parent with its slash, so root/a/b/ becomes root/a/. A result shorter than the root
        // falls back to the root.
        std::string parent = d.folder.substr(0, d.folder.size() - 1);
        parent = parent.substr(0, parent.rfind('/') + 1);
        ShowFolder(d, parent.size() < d.root.size() ? d.root : parent);
        return;
    }
    if (entry.folder) {
        ShowFolder(d, d.folder + entry.name + "/");
        return;
    }
    // On success the dialog is destroyed, so nothing after the reset may use d. On a refusal,
    // PlayReplayFile has already reset the playback state, and the dialog stays with the message
    // shown in its prompt lines.
    const std::string refusal = PlayReplayFile(g, d.folder + entry.name);
    if (refusal.empty())
        g.ReplayDialog.reset();
    else
        d.message = refusal;
}

}  // namespace shell

#include "shell/ranking_screen.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/keys.h"
#include "platform/sjis.h"
#include "shell/game.h"
#include "shell/main_menu.h"
#include "shell/scenes.h"
#include "shell/screen_tabs.h"
#include "view/backgrounds.h"
#include "view/fitted_text.h"

namespace shell {

namespace {

constexpr const char* TabNames[2] = {"ランキング", "勝率表"};
constexpr const char* ListTitle = "テサロクランキング";
constexpr const char* TableTitle = "勝率表";

// The list's columns, by their middles.
constexpr int RankX = 100, NameX = 240, RateX = 370, LivesX = 450, MatchesX = 530;

// The table: a row per position, a 25-pixel column per opponent.
constexpr int RowNameLeft = 30, RowNameWidth = 100;
constexpr int TableTop = 67, TableRowHeight = 22;
constexpr int CellLeft = 140, CellWidth = 25;
constexpr int HeaderTop = 30;
// A head ends above the first row without leaving the top of the screen.
constexpr int HeaderRoom = TableTop - 3;
constexpr size_t HeaderBytes = 5;  // of the name in Shift-JIS, never splitting a character

int CellCentre(int column) {
    return CellLeft + CellWidth * column + CellWidth / 2;
}

void RestoreBackground(Game& g, platform::Rect r) {
    g.Back().Draw(r.left, r.top, r, g.screen.screenBackground, false);
}

// Writes the text turned a quarter turn clockwise, so it reads downwards from (x, y). The text is
// drawn onto the turned-back copy of what lies under it, so its smoothed edges blend with the
// background as any other text does.
void TextUpright(Game& g, platform::Canvas& canvas, int x, int y, const std::string& text) {
    const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    platform::Surface& back = g.Back();
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + h > back.Width() || y + w > back.Height()) return;
    platform::Surface flat(w, h);
    // Text pixel (tx, ty) lands on screen pixel (x + h − 1 − ty, y + tx).
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx) flat.SetPixel(tx, ty, back.Pixel(x + h - 1 - ty, y + tx));
    platform::Canvas flatCanvas(flat, g.screen.text);
    flatCanvas.font = canvas.font;
    flatCanvas.TextOut(0, 0, text);
    for (int ty = 0; ty < h; ++ty)
        for (int tx = 0; tx < w; ++tx) back.SetPixel(x + h - 1 - ty, y + tx, flat.Pixel(tx, ty));
}

void DrawList(Game& g) {
    const records::RankingTable& table = *g.Ranking;
    platform::Canvas canvas(g.Back(), g.screen.text);
    canvas.font.Size = 14;
    TextCentred(canvas, "順位", RankX, 70);
    TextCentred(canvas, "お名前", NameX, 70);
    TextCentred(canvas, "勝率", RateX, 70);
    TextCentred(canvas, "命残数", LivesX, 70);
    TextCentred(canvas, "試合数", MatchesX, 70);
    for (int p = 0; p < records::RosterSlots; ++p) {
        const records::RankingTable::Position& pos = table.positions[p];
        if (pos.name.empty()) continue;
        const int y = 100 + 20 * p;
        char rate[32];
        std::snprintf(rate, sizeof rate, "%.0f%%", pos.winRate);
        TextCentred(canvas, std::to_string(p + 1), RankX, y);
        TextCentred(canvas, pos.name, NameX, y);
        TextCentred(canvas, rate, RateX, y);
        TextCentred(canvas, std::to_string(pos.totalLives) + "機", LivesX, y);
        TextCentred(canvas, std::to_string(pos.matches) + "回", MatchesX, y);
    }
}

// A cell's text centred in its column. Our Mincho digits are wide: a "100" set as it comes would
// touch its neighbours, so a number wider than the column leaves gaps is set a little tighter.
void CellText(platform::Canvas& canvas, const std::string& text, int column, int y) {
    constexpr int Room = CellWidth - 2;
    const int width = canvas.TextWidth(text);
    if (width <= Room || text.size() < 2) {
        TextCentred(canvas, text, CellCentre(column), y);
        return;
    }
    const int digit = canvas.TextWidth(text.substr(0, 1));
    const int n = static_cast<int>(text.size());
    const int pitch = (Room - digit) / (n - 1);
    const int left = CellCentre(column) - (pitch * (n - 1) + digit) / 2;
    for (int i = 0; i < n; ++i) canvas.TextOut(left + pitch * i, y, text.substr(i, 1));
}

// A row's name centred in its column, shrunk where it would run into the cells.
void RowName(platform::Canvas& canvas, const std::string& name, int y) {
    const view::FittedText fitted = view::FitText(canvas, name, RowNameWidth);
    platform::Canvas shrunk = canvas;
    shrunk.font = fitted.font;
    TextCentred(shrunk, name, RowNameLeft + RowNameWidth / 2, y + fitted.dy);
}

// A column's head turned upright over its column, shrunk where it would not end above the
// first row.
void ColumnHead(Game& g, platform::Canvas& canvas, const std::string& head, int column) {
    platform::Canvas shrunk = canvas;
    shrunk.font = view::FitText(canvas, head, HeaderRoom).font;
    const int x = CellCentre(column) - shrunk.TextHeight(head) / 2;
    // A long head starts higher, so that it ends above the first row.
    const int top = std::clamp(HeaderRoom - shrunk.TextWidth(head), 0, HeaderTop);
    TextUpright(g, shrunk, std::max(x, 0), top, head);
}

void DrawTable(Game& g) {
    const records::RankingTable& table = *g.Ranking;
    platform::Canvas canvas(g.Back(), g.screen.text);
    for (int row = 0; row < records::RosterSlots; ++row) {
        canvas.font.Size = 14;
        RowName(canvas, table.positions[row].name, TableTop + TableRowHeight * row);
        canvas.font.Size = 12;
        for (int column = 0; column < records::RosterSlots; ++column) {
            if (column == row) continue;
            const uint8_t rate = table.winVs[row][column];
            CellText(canvas, rate == records::NoMatch ? "×" : std::to_string(rate), column,
                     TableTop + TableRowHeight * row);
        }
    }
    canvas.font.Size = 12;
    for (int column = 0; column < records::RosterSlots; ++column) {
        const std::string head =
            platform::CutToSjisBytes(table.positions[column].name, HeaderBytes);
        if (!head.empty()) ColumnHead(g, canvas, head, column);
    }
}

void DrawRankingPage(Game& g) {
    g.Back().Draw(0, 0, {0, 0, 640, 480}, g.screen.screenBackground, false);
    if (g.rankingPage == RankingPage::List)
        DrawList(g);
    else
        DrawTable(g);
    g.screen.display.Flip();
}

}  // namespace

void OpenRanking(Game& g) {
    g.Scene = SceneRanking;
    g.rankingPage = RankingPage::List;
    g.Ranking = std::make_unique<records::RankingTable>(
        records::BuildRankingTable(g.DataFolder, g.Roster, g.match, g.seatRecords));
    view::LoadBackground(g.screen, view::BackgroundRecord, g.screen.screenBackground,
                         g.OptionFlags());
    DrawRankingPage(g);
}

void RankingKeys(Game& g, uint16_t key) {
    switch (key) {
        case platform::VK_SPACE:
        case platform::VK_ESCAPE:
        case platform::VK_RETURN:
            g.Ranking.reset();
            OpenMainMenu(g, ItemRanking, false);
            break;
        case platform::VK_LEFT:
        case platform::VK_RIGHT:
            g.rankingPage =
                g.rankingPage == RankingPage::List ? RankingPage::Table : RankingPage::List;
            if (g.Ranking) DrawRankingPage(g);
            break;
        default:
            break;
    }
}

void RankingFrame(Game& g) {
    if (!g.screen.display.CanDraw()) return;
    g.MenuScreen.AdvancePulse();
    const bool list = g.rankingPage == RankingPage::List;
    DrawScreenTabs(g, list ? 0 : 1, TabNames[0], TabNames[1]);
    platform::Canvas canvas(g.Back(), g.screen.text);
    canvas.font.Size = 24;
    // The title is written every frame: what lay under it goes back first, so its smoothed edges
    // do not thicken frame by frame.
    const std::string title = list ? ListTitle : TableTitle;
    const int w = canvas.TextWidth(title), h = canvas.TextHeight(title);
    if (list) {
        const int left = 320 - w / 2 - 1;
        RestoreBackground(g, {left, 25, left + w + 2, 25 + h});
        TextCentred(canvas, title, 320, 25);
    } else {
        RestoreBackground(g, {20, 20, 20 + w, 20 + h});
        canvas.TextOut(20, 20, title);
    }
    g.screen.display.Flip();
}

}  // namespace shell

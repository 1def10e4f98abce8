/*
 * Shows the two seated players' figures side by side on one of two pages. OpenRecords names any
 * empty seat, loads a fresh record for each seat, starts on the head-to-head page, computes the
 * figures into g.vsStatus and paints the page once. A page turn recomputes and repaints the whole
 * page, while the per-frame call only redraws the tabs and flips. Leaving drops g.vsStatus and
 * both seat records before the main menu opens.
 */
#include "shell/records_screen.h"

#include <cstdio>
#include <memory>
#include <string>

#include "platform/keys.h"
#include "records/record_data.h"
#include "shell/main_menu.h"
#include "shell/scenes.h"
#include "shell/screen_tabs.h"
#include "view/backgrounds.h"

namespace shell {

namespace {

constexpr const char* TabNames[2] = {"対戦成績", "個人成績"};

// Formats a single double with a printf-style pattern into a 64-byte buffer; snprintf truncates
// longer output instead of overrunning it. The pattern must consume exactly one double.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Creates the figures holder only on first use, so it survives page turns. VSRecordCulc then fills
// it for the page now selected, which is why a page turn must call this before drawing.
void Calculate(Game& g) {
    if (!g.vsStatus) g.vsStatus = std::make_unique<records::VsStatus>();
    records::VSRecordCulc(g.match, g.seatRecords, g.recordsPage, *g.vsStatus);
}

void DrawRecordsPage(Game& g) {
    const int page = g.recordsPage;
    platform::Surface& back = g.Back();
    back.Draw(0, 0, {0, 0, 640, 480}, g.screen.screenBackground, false);
    DrawScreenTabs(g, page, TabNames[0], TabNames[1]);

    platform::Canvas canvas(back, g.screen.text);
    canvas.font.Size = 24;
    TextCentred(canvas, TabNames[page], 320, 25);
    canvas.font.Size = 14;

    const bool headToHead = page == records::PageHeadToHead;
    const struct {
        int y;
        const char* label;
    } rows[] = {
        {99, "お名前"},
        {123, headToHead ? "相手に対する勝率" : "全体勝率"},
        {147, "命の残数(平均)"},
        {171, "Tetris(平均)"},
        {195, "Triple(平均)"},
        {219, "Score(平均)"},
        {243, "命の合計残数"},
        {267, "一試合の殺し数"},
        {291, "一試合の増殖率"},
        {315, "一試合の自殺率"},
        {339, headToHead ? "最近の対戦数" : "トータル試合数"},
    };
    for (const auto& row : rows) TextCentred(canvas, row.label, 320, row.y);

    // Seat 0's column is centred at x 160 and seat 1's at x 480, with the labels between them at x
    // 320.
    for (int seat = 0; seat < 2; ++seat) {
        const records::SeatFigures& f = (*g.vsStatus)[seat];
        // values[] runs in the same order as rows[], and entry i is drawn at rows[i].y. A row
        // added to one list must be added to the other at the same position.
        const std::string values[] = {
            g.match.Seats[seat].Name,
            Format("%.0f", f.winRate) + "%",
            Format("%.1f", f.livesLeft),
            Format("%.1f", f.fourLineClears),
            Format("%.1f", f.threeLineClears),
            std::to_string(f.score),
            std::to_string(f.totalLives),
            Format("%.2f", f.kills),
            Format("%.0f", f.livesGainedRate) + "%",
            Format("%.0f", f.selfKillRate) + "%",
            std::to_string(f.matches) + "試合",
        };
        for (size_t i = 0; i < std::size(rows); ++i)
            TextCentred(canvas, values[i], 160 + 320 * seat, rows[i].y);
    }
    g.screen.display.Flip();
}

void LeaveRecords(Game& g) {
    g.vsStatus.reset();
    for (auto& record : g.seatRecords) record.reset();
    OpenMainMenu(g, ItemRecords, false);
}

}  // namespace

void OpenRecords(Game& g) {
    g.Scene = SceneRecords;
    for (int seat = 0; seat < 2; ++seat) {
        match::TPlayer& player = g.match.Seats[seat];
        if (player.Name.empty()) player.Name = "NoNAME" + std::to_string(seat + 1);
        g.seatRecords[seat] = std::make_shared<records::PlayerRecord>();
        records::LoadData(g.DataFolder, g.match, g.seatRecords, seat, false);
    }
    g.recordsPage = records::PageHeadToHead;
    Calculate(g);
    view::LoadBackground(g.screen, view::BackgroundRecord, g.screen.screenBackground,
                         g.OptionFlags());
    DrawRecordsPage(g);
}

void RecordsKeys(Game& g, uint16_t key) {
    switch (key) {
        case platform::VK_SPACE:
        case platform::VK_ESCAPE:
        case platform::VK_RETURN:
            LeaveRecords(g);
            break;
        case platform::VK_LEFT:
        case platform::VK_RIGHT:
            g.recordsPage = g.recordsPage == records::PageHeadToHead ? records::PageIndividual
                                                                     : records::PageHeadToHead;
            Calculate(g);
            DrawRecordsPage(g);
            break;
        default:
            break;
    }
}

void RecordsFrame(Game& g) {
    if (!g.screen.display.CanDraw()) return;
    g.MenuScreen.AdvancePulse();
    DrawScreenTabs(g, g.recordsPage == records::PageHeadToHead ? 0 : 1, TabNames[0], TabNames[1]);
    g.screen.display.Flip();
}

}  // namespace shell

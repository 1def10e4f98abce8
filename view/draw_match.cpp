/*
 * Serves a match's redraw requests onto the back surface. DrawMatchScene runs DrawSeat for each
 * seat up to LastSeat and flips once. DrawSeat builds a SeatPainter for the seat and works through
 * its TDrawInfo requests in a fixed order; the flag-driven steps clear their flag once drawn. A
 * set fullRedraw turns the first seat's pass into FullRedraw, which rebuilds every seat and clears
 * the flag, so later seats only serve their own requests. SeatPainter holds references into the
 * match for one seat and maps well columns and rows to pixels from the seat's layout coordinates.
 */
#include "view/draw_match.h"

#include <algorithm>
#include <string>

#include "match/penalties.h"
#include "match/player.h"
#include "platform/images.h"
#include "view/corner_caption.h"
#include "view/hud.h"
#include "view/name_width.h"
#include "view/scene_message.h"

namespace view {

namespace {

using match::TDrawInfo;
using match::TPlayer;
using platform::Rect;

// Pixel size of one well or preview cell. Column and row indices are multiplied by it, so column 3
// starts 48 pixels right of WellX.
constexpr int Cell = 16;
constexpr int FirstPanelRow = 5;  // penalty slots 5 … 12 are the lasting penalties shown
constexpr int LastPanelRow = 12;
constexpr int LivesStripWidth = 80;

// Pattern numbers of "Blocks" with a fixed role on the match screen.
enum Pattern : int {
    PatternHeart = 8,
    PatternRowMark = 10,
    PatternFlash = 18,
    PatternHeartGained = 25,
    PatternDarkPiece = 34,
    PatternFiveLives = 40,
    PatternWipeLeft = 41,
    PatternWipeMiddle = 42,
    PatternWipeRight = 43,
};

// Well and preview bytes are signed patterns: 128 and above (255 = empty) draw nothing.
bool Drawable(uint8_t pattern) {
    return pattern < 128;
}

// Everything one seat's drawing needs, so each step reads as the rule it serves.
struct SeatPainter {
    Screen& screen;
    match::Match& match;
    int seat;
    TPlayer& p;
    TDrawInfo::SeatRequests& req;
    const platform::ImageItem& blocks;
    // Read once from OptionBackground and passed to every ClearToEmpty call.
    bool backgroundsOn;

    SeatPainter(Screen& screen, match::Match& match, int seat, const platform::ImageItem& blocks)
        : screen(screen),
          match(match),
          seat(seat),
          p(match.Seats[seat]),
          req(match.DrawInfo.seat[seat]),
          blocks(blocks),
          backgroundsOn(match.OptionFlags & match::OptionBackground) {}

    platform::Surface& back() { return screen.Back(); }
    // Clamped so the walls at column 0 and width()+1 both stay inside the grid's GridColumns.
    int width() const { return std::clamp(p.WellWidth, 0, match::GridColumns - 2); }
    bool dark() const { return p.Kura && p.Kura->Active; }

    Rect cellRect(int column, int row) const {
        const int x = p.WellX + Cell * column, y = p.WellY + Cell * row;
        return {x, y, x + Cell, y + Cell};
    }
    // The well's inside runs from column 1 for width() columns, and from row 1 down to 384 pixels
    // below WellY; a width of 10 gives 160 pixels.
    Rect interior() const {
        return {p.WellX + Cell, p.WellY + Cell, p.WellX + Cell + Cell * width(), p.WellY + 384};
    }
    Rect rowStrip(int row) const {
        Rect r = interior();
        r.top = p.WellY + Cell * row;
        r.bottom = r.top + Cell;
        return r;
    }
    // Penalty rows are 20 pixels apart, with row 5 at PenaltyListY and row 12 140 pixels lower.
    // Strips are 21 pixels tall, so each overlaps the next by one pixel.
    Rect penaltyStrip(int row) const {
        const int y = p.PenaltyListY + 20 * row - 100;
        return {p.PenaltyListX, y, p.PenaltyListX + 95, y + 21};
    }

    void fill(Rect r, uint32_t color) { back().FillRect(r, platform::ColorMatch(color)); }
    void pattern(int x, int y, int index) { platform::DrawPattern(blocks, back(), x, y, index); }
    void cell(int column, int row, int index) {
        pattern(p.WellX + Cell * column, p.WellY + Cell * row, index);
    }
    void gridCell(int column, int row) {
        const uint8_t code = p.Well[column][row];
        if (Drawable(code)) cell(column, row, code);
    }

    // The dark penalty's light: a white strip from row 1 down to LightRow in LightColumn.
    Rect lightStrip(int column, int rows) const {
        // Example: a LightRow of 5 gives y from WellY+16 to WellY+96, which is rows 1 to 5. Values
        // below 0, or at FloorRow and beyond, are clamped.
        rows = std::clamp(rows, 0, match::FloorRow - 1);
        const int x = p.WellX + Cell * column;
        return {x, p.WellY + Cell, x + Cell, p.WellY + Cell + Cell * rows};
    }
    void drawLight() {
        match::TKura& kura = *p.Kura;
        fill(lightStrip(kura.LightColumn, kura.LightRow), White);
        kura.LastLightColumn = kura.LightColumn;
        kura.LastLightRow = kura.LightRow;
    }

    void moveLight() {
        const match::TKura& kura = *p.Kura;
        // Reads the Last* values before drawLight overwrites them, so the old strip is erased
        // before the new one is drawn.
        fill(lightStrip(kura.LastLightColumn, kura.LastLightRow), Black);
        drawLight();
    }

    void nextBoxInterior() {
        // Only the 4×4 inside at cells 1…4 is cleared; the ring around it is left for
        // nextBoxFrame.
        ClearToEmpty(screen, screen.wellBackground,
                     {p.NextX + Cell, p.NextY + Cell, p.NextX + 5 * Cell, p.NextY + 5 * Cell},
                     backgroundsOn);
        for (int c = 1; c <= 4; ++c)
            for (int r = 1; r <= 4; ++r)
                if (Drawable(p.NextView[c][r]))
                    pattern(p.NextX + Cell * c, p.NextY + Cell * r, p.NextView[c][r]);
    }

    void nextBoxFrame() {
        // Walks the 6×6 box's border, drawing cells (i,0), (i,5), (0,i) and (5,i) for each i; the
        // four corners are drawn twice.
        for (int i = 0; i <= 5; ++i) {
            for (int c : {0, 5}) {
                if (Drawable(p.NextView[i][c]))
                    pattern(p.NextX + Cell * i, p.NextY + Cell * c, p.NextView[i][c]);
                if (Drawable(p.NextView[c][i]))
                    pattern(p.NextX + Cell * c, p.NextY + Cell * i, p.NextView[c][i]);
            }
        }
    }

    void wellClear() {
        // A dying seat whose flash is on shows a red well; otherwise the interior returns to its
        // empty look.
        if (p.State == match::Dying && p.DeathFlashOn)
            fill(interior(), Red);
        else
            ClearToEmpty(screen, screen.wellBackground, interior(), backgroundsOn);
    }

    void wellFrame() {
        const int right = width() + 1;
        // Draws the top row 0 and the floor row across columns 0…width()+1, then both side walls
        // for the rows between.
        for (int c = 0; c <= right; ++c) {
            gridCell(c, 0);
            gridCell(c, match::FloorRow);
        }
        for (int r = 1; r < match::FloorRow; ++r) {
            gridCell(0, r);
            gridCell(right, r);
        }
    }

    void wellCells() {
        if (dark()) {
            // Under the dark penalty the player sees only the frame and the light.
            fill(interior(), Black);
            wellFrame();
            return;
        }
        // Every grid cell marked solid is drawn, walls included. Cells that are not marked are
        // left untouched.
        for (int c = 0; c < match::GridColumns; ++c)
            for (int r = 0; r < match::GridRows; ++r)
                if (p.Solid[c][r] == 1) gridCell(c, r);
    }

    void wellWalls() {
        const int right = width() + 1;
        // Redraws both walls for rows 0…FloorRow−1 and puts the row mark over the wall cells of
        // any marked row. Because the plain wall is drawn first, a mark that has been removed
        // disappears.
        for (int r = 0; r < match::FloorRow; ++r) {
            gridCell(0, r);
            gridCell(right, r);
            if (p.RowMarks[r]) {
                cell(0, r, PatternRowMark);
                cell(right, r, PatternRowMark);
            }
        }
    }

    void pieceCells() {
        TDrawInfo& info = match.DrawInfo;
        const bool isDark = dark();
        for (const TDrawInfo::PieceCell& rec : info.pieceCells[seat]) {
            // Records past the grid's last column or row are skipped.
            if (rec.column >= match::GridColumns || rec.row >= match::GridRows) continue;
            const bool erase = rec.pattern >= 128;
            if (isDark) {
                // Whatever the background option: the dark well is black.
                if (erase)
                    fill(cellRect(rec.column, rec.row), Black);
                else
                    cell(rec.column, rec.row, PatternDarkPiece);
            } else if (erase) {
                ClearToEmpty(screen, screen.wellBackground, cellRect(rec.column, rec.row),
                             backgroundsOn);
            } else {
                cell(rec.column, rec.row, rec.pattern);
            }
        }
        info.DiscardPieceList(seat);
    }

    void vanishingRows() {
        for (int i = 0; i < 4; ++i) {
            const int row = p.ClearedRows[i];
            // Handles up to four cleared rows; entries outside rows 1…FloorRow−1, such as 0, are
            // skipped.
            if (row > 0 && row < match::FloorRow) fill(rowStrip(row), White);
        }
    }

    void explosionOverlay() {
        const int overlay = match.DrawInfo.overlayPattern[seat];
        for (int c = 1; c <= 10; ++c)
            for (int r = 1; r < match::FloorRow; ++r)
                if (p.Blasted[c][r]) {
                    // Each blasted cell is first returned to the well background, then the overlay
                    // pattern from DrawInfo is drawn on it.
                    Restore(screen, screen.wellBackground, cellRect(c, r));
                    cell(c, r, overlay);
                }
    }

    void flashCells() {
        auto& list = match.DrawInfo.flashCells[seat];
        for (const TDrawInfo::FlashCell& rec : list) {
            if (rec.column < 0 || rec.column >= match::GridColumns || rec.row < 0 ||
                rec.row >= match::GridRows)
                continue;
            Restore(screen, screen.wellBackground, cellRect(rec.column, rec.row));
            cell(rec.column, rec.row, PatternFlash);
        }
        // Emptied after drawing, so each queued flash is drawn once.
        list.clear();
    }

    // The three counters stand right after their labels ("Tetris", "Triple", "Lines" written by
    // the full redraw). Our Mincho face sets the labels a few pixels wider than the columns the
    // layout was drawn for, so a number moves right as far as its label needs.
    void lineCounters() {
        const int x = p.PenaltyListX, y = p.PenaltyListY;
        platform::Canvas canvas = HudCanvas(screen);
        const struct {
            const char* label;
            int offset, y;
            int32_t value;
        } counters[] = {{"Tetris", 52, y + 180, p.Items},
                        {"Triple", 54, y + 200, p.ThreeLineClears},
                        {"Lines", 48, y + 220, p.LinesLeft}};
        for (const auto& c : counters) {
            // Example: if "Tetris" measures 58 pixels, the number starts at x+58; if it measures
            // 50, the layout's 52 stands.
            const int left = x + std::max(c.offset, canvas.TextWidth(c.label));
            // A 30×21 box of screen background is put back first, so a shorter number leaves no
            // old digits.
            Restore(screen, screen.screenBackground, {left, c.y, left + 30, c.y + 21});
            canvas.TextOut(left, c.y, std::to_string(c.value));
        }
    }

    // A lasting penalty's row: its label, and for all but the drop penalty the units left.
    void penaltyRow(int row, uint32_t color) {
        // The strip is cleared even for an empty or ended slot, so a penalty that stops leaves a
        // blank row.
        ClearToEmpty(screen, screen.screenBackground, penaltyStrip(row), backgroundsOn);
        const match::TPena* pena = p.PenaltySlots[row];
        if (pena == nullptr || !pena->Active) return;
        platform::Canvas canvas = HudCanvas(screen, color);
        const Rect strip = penaltyStrip(row);
        canvas.TextOut(strip.left, strip.top, pena->Label);
        if (row != FirstPanelRow) {
            // Directly after the label, but never past the strip: what lies beyond it would not
            // be erased when the number shrinks, and the left well's wall starts right there.
            const std::string units = std::to_string(pena->Remaining);
            // Example: a label of 40 pixels and units of 14 in the 95-pixel strip give
            // min(left+40, left+81), which is left+40.
            const int x = std::min(strip.left + canvas.TextWidth(pena->Label),
                                   strip.right - canvas.TextWidth(units));
            canvas.TextOut(x, strip.top, units);
        }
    }

    void penaltyPanel() {
        for (int row = FirstPanelRow; row <= LastPanelRow; ++row) penaltyRow(row, Yellow);
    }

    void lives() {
        Restore(screen, screen.screenBackground,
                {p.LivesX, p.LivesY, p.LivesX + LivesStripWidth, p.LivesY + Cell});
        const int shown = std::max<int>(p.LivesShown, 0);
        // Example: 12 lives give two five-life icons and two hearts. A set LifeGained turns every
        // drawn icon into the gained heart.
        const int fives = shown / 5, ones = shown % 5;
        // Only what fits the strip is drawn: icons beyond it would never be erased again.
        const int fit = LivesStripWidth / Cell;
        // At most 80/16 = 5 icons are drawn: 30 lives make six fives, but only five of them are
        // shown.
        for (int i = 0; i < std::min(fives + ones, fit); ++i) {
            const int icon = p.LifeGained ? PatternHeartGained
                             : i < fives  ? PatternFiveLives
                                          : PatternHeart;
            pattern(p.LivesX + Cell * i, p.LivesY, icon);
        }
    }

    void score() {
        // Seat 0's score is right-aligned to end at ScoreX, with its strip reaching 80 pixels to
        // the left. Other seats start at ScoreX and extend right.
        const Rect strip = seat == 0 ? Rect{p.ScoreX - 80, p.ScoreY, p.ScoreX, p.ScoreY + 21}
                                     : Rect{p.ScoreX, p.ScoreY, p.ScoreX + 80, p.ScoreY + 21};
        ClearToEmpty(screen, screen.screenBackground, strip, backgroundsOn);
        platform::Canvas canvas = HudCanvas(screen);
        const std::string text = std::to_string(p.Score);
        const int x = seat == 0 ? p.ScoreX - canvas.TextWidth(text) : p.ScoreX;
        canvas.TextOut(x, p.ScoreY, text);
    }

    // The round's wipe: the row above the bar is emptied and the bar moves down one row.
    void wipe() {
        const int a = p.WipeRowsLeft;
        // Trace: a WipeRowsLeft of 5 empties row 17 and draws the bar on row 18. The bar is
        // skipped when its row falls outside 0…FloorRow or the well has no width.
        if (a >= 1 && a <= 21)
            ClearToEmpty(screen, screen.wellBackground, rowStrip(22 - a), backgroundsOn);
        const int row = 23 - a, w = width();
        if (row < 0 || row > match::FloorRow || w < 1) return;
        // The bar's ends use their own patterns; a one-column well gets only the left end.
        for (int c = 1; c <= w; ++c)
            cell(c, row, c == 1 ? PatternWipeLeft : c == w ? PatternWipeRight : PatternWipeMiddle);
    }

    void fullRedrawWell() {
        wellFrame();
        wellClear();
        wellCells();
        nextBoxFrame();
        nextBoxInterior();
        // The walls and their row marks come after the cells, so the marks stay on top.
        wellWalls();
        lives();
        lineCounters();
        penaltyPanel();
        // Any pending cell list is dropped, since it described the old picture, and the seat's
        // piece is queued afresh from its current state.
        match.DrawInfo.DiscardPieceList(seat);
        match.DrawInfo.QueuePiece(seat, p);
    }
};

// Runs the step only for a set request and clears the request afterwards, so each request draws
// once. A request that is not passed to Serve in a frame stays set.
void Serve(uint8_t& request, auto&& step) {
    if (!request) return;
    step();
    request = 0;
}

}  // namespace

void FullRedraw(Screen& screen, match::Match& match) {
    // With backgrounds on, the whole 640×480 screen picture is restored; otherwise the back
    // surface is filled black.
    if (match.OptionFlags & match::OptionBackground)
        Restore(screen, screen.screenBackground, {0, 0, 640, 480});
    else
        screen.Back().Fill(platform::ColorMatch(Black));

    platform::Canvas canvas = HudCanvas(screen);
    const bool secondArrangement = match.OptionFlags & match::OptionArrangement2;
    for (int s = 0; s <= match.LastSeat; ++s) {
        const TPlayer& p = match.Seats[s];
        // Names are shrunk to fit through FitHudName for the current arrangement. The counters are
        // written here with their labels; lineCounters later rewrites only the numbers.
        TextOutFitted(canvas, p.NameX, p.NameY, p.Name,
                      FitHudName(screen, p.Name, secondArrangement));
        canvas.TextOut(p.PenaltyListX, p.PenaltyListY + 180, "Tetris" + std::to_string(p.Items));
        canvas.TextOut(p.PenaltyListX, p.PenaltyListY + 200,
                       "Triple" + std::to_string(p.ThreeLineClears));
        canvas.TextOut(p.PenaltyListX, p.PenaltyListY + 220, "Lines" + std::to_string(p.LinesLeft));
    }

    const platform::ImageItem& blocks = screen.images.FindImage("blocks");
    for (int s = 0; s <= match.LastSeat; ++s)
        SeatPainter(screen, match, s, blocks).fullRedrawWell();
    // Clearing the flag here keeps the next seat's DrawSeat in the same frame from rebuilding the
    // screen again.
    match.DrawInfo.fullRedraw = 0;
}

void DrawSeat(Screen& screen, match::Match& match, int seat, uint8_t scene) {
    const platform::ImageItem& blocks = screen.images.FindImage("blocks");
    SeatPainter s(screen, match, seat, blocks);
    TDrawInfo& info = match.DrawInfo;
    TDrawInfo::SeatRequests& req = s.req;

    // The light is moved first. A darkWell request served later fills the well black and draws the
    // light again.
    if (s.p.Kura) Serve(req.darkColumnMoved, [&] { s.moveLight(); });
    if (info.fullRedraw) {
        // The next box is drawn by the full redraw; its own request waits for a later frame.
        FullRedraw(screen, match);
    } else {
        Serve(req.nextPiece, [&] { s.nextBoxInterior(); });
    }
    Serve(req.wellClear, [&] { s.wellClear(); });
    Serve(req.wellCells, [&] { s.wellCells(); });
    Serve(req.wellWalls, [&] { s.wellWalls(); });
    // Piece cells are drawn after the well and walls, so the piece ends up on top of them.
    if (info.piecePending[seat]) s.pieceCells();
    if (s.p.State == match::Vanishing) s.vanishingRows();
    Serve(req.explosionOverlay, [&] { s.explosionOverlay(); });
    if (s.p.Kura) {
        Serve(req.darkWell, [&] {
            s.fill(s.interior(), Black);
            s.drawLight();
        });
    }
    if (!info.flashCells[seat].empty()) s.flashCells();
    Serve(req.lineCounters, [&] { s.lineCounters(); });
    Serve(req.penaltyPanel, [&] { s.penaltyPanel(); });
    // Normal rows are drawn yellow, then all normal flags are cleared together. Raised rows follow
    // in red, so a row requested both ways ends red.
    for (int row = FirstPanelRow; row <= LastPanelRow; ++row)
        if (req.penaltyRowNormal[row]) s.penaltyRow(row, Yellow);
    for (int row = FirstPanelRow; row <= LastPanelRow; ++row) req.penaltyRowNormal[row] = 0;
    for (int row = FirstPanelRow; row <= LastPanelRow; ++row)
        Serve(req.penaltyRowRaised[row], [&] { s.penaltyRow(row, Red); });
    Serve(req.wellAll, [&] {
        s.wellClear();
        s.wellCells();
        s.wellWalls();
    });
    Serve(req.lives, [&] { s.lives(); });
    Serve(req.rowMarks, [&] { s.wellWalls(); });
    // The score and the scene message are drawn every frame, whether requested or not.
    s.score();
    DrawSceneMessage(screen, scene);
    // The wipe bar is drawn last, so nothing else drawn this frame covers it.
    if (s.p.State == match::Wiping) s.wipe();
}

void DrawMatchScene(Screen& screen, match::Match& match, uint8_t scene,
                    std::string_view cornerCaption) {
    screen.images.FindImage("blocks");  // a missing "Blocks" is the image list's own error
    if (!screen.display.CanDraw()) return;
    for (int s = 0; s <= match.LastSeat; ++s) DrawSeat(screen, match, s, scene);
    // The caption is drawn after both seats so it sits on top; a single flip then shows the whole
    // frame.
    if (!cornerCaption.empty()) DrawCornerCaption(screen, cornerCaption);
    screen.display.Flip();
}

}  // namespace view

/*
 * Checks DrawMatchScene and FullRedraw by reading pixels back from the test display. Requests are
 * raised in match.DrawInfo as per-seat flags, queued piece cells and flash cells. Each draw call
 * serves the requests and clears them, so a test raises a request, draws one frame, compares
 * pixels and checks that the request was consumed. The DrawMatch fixture draws a full first frame,
 * so each test starts from a complete screen. The layout tests build their own ViewFixture with
 * chosen options, such as the second arrangement.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "match/penalties.h"
#include "view/backgrounds.h"
#include "view/draw_match.h"
#include "view/name_width.h"
#include "view_fixture.h"

using viewtest::BlackPixel;
using viewtest::PatternPixel;
using viewtest::RedPixel;
using viewtest::ScreenBackgroundPixel;
using viewtest::WellBackgroundPixel;
using viewtest::WhitePixel;

namespace {

// The scene number passed to every draw call here.
constexpr uint8_t MatchScene = 5;

struct DrawMatch : ::testing::Test, viewtest::ViewFixture {
    // A full first frame, so the partial redraws in each test land on a complete screen.
    DrawMatch() {
        match.DrawInfo.fullRedraw = 1;
        view::DrawMatchScene(screen, match, MatchScene);
    }
    // Draws one frame in the given scene, which defaults to MatchScene.
    void Frame(uint8_t scene = MatchScene) { view::DrawMatchScene(screen, match, scene); }
};

}  // namespace

TEST_F(DrawMatch, LivesRowShowsFivesThenHearts) {
    struct Case {
        int shown;
        bool gained;
        std::vector<int> icons;  // -1: the strip's background
    };
    // 12 lives shows two 40 icons and two 8 icons: five, five, one, one. A gained life shows three
    // 25 icons whatever the count. Zero or fewer lives shows nothing.
    const std::vector<Case> cases = {
        {12, false, {40, 40, 8, 8, -1}},   {5, false, {40, -1, -1, -1, -1}},
        {0, false, {-1, -1, -1, -1, -1}},  {3, true, {25, 25, 25, -1, -1}},
        {7, true, {25, 25, 25, -1, -1}},   {-2, false, {-1, -1, -1, -1, -1}},
        {40, false, {40, 40, 40, 40, 40}},  // never past the strip
    };
    match::TPlayer& p = Seat(0);
    for (const Case& c : cases) {
        p.LivesShown = static_cast<int8_t>(c.shown);
        p.LifeGained = c.gained;
        // The lives request is raised each time, since every frame clears it.
        match.DrawInfo.seat[0].lives = 1;
        Frame();
        EXPECT_EQ(match.DrawInfo.seat[0].lives, 0);
        for (int i = 0; i < 5; ++i) {
            const uint16_t expected =
                c.icons[i] < 0 ? ScreenBackgroundPixel : PatternPixel(c.icons[i]);
            // Icons are 16 pixels wide; probing at +8 samples the middle of each one.
            EXPECT_EQ(At(p.LivesX + 16 * i + 8, p.LivesY + 8), expected)
                << c.shown << " lives, icon " << i;
        }
        // Nothing is drawn past the fifth icon's slot, even for 40 lives.
        EXPECT_EQ(At(p.LivesX + 88, p.LivesY + 8), ScreenBackgroundPixel) << c.shown;
    }
}

TEST_F(DrawMatch, ZeroScoreEndsAtTheScoreAnchor) {
    ASSERT_TRUE(text.Available());
    const match::TPlayer& left = Seat(0);
    // Seat 0's score is right-aligned to x 200.
    ASSERT_EQ(left.ScoreX, 200);  // first arrangement, seat 0
    const int right =
        InkRight(100, left.LivesX, left.ScoreY, left.ScoreY + 21, ScreenBackgroundPixel);
    // A single zero's ink ends within four pixels of the anchor.
    EXPECT_LT(right, 200);
    EXPECT_GE(right, 196);
    // One digit only: nothing is written more than a digit's width left of the anchor.
    EXPECT_EQ(InkRight(100, 185, left.ScoreY, left.ScoreY + 21, ScreenBackgroundPixel), -1);

    const match::TPlayer& seat1 = Seat(1);
    // At mid-height, the 20 pixels left of seat 1's ScoreX stay background.
    for (int x = seat1.ScoreX - 20; x < seat1.ScoreX; ++x)
        EXPECT_EQ(At(x, seat1.ScoreY + 10), ScreenBackgroundPixel) << x;
}

TEST(DrawMatchLayout, RightNameEndsAt424UnderTheSecondArrangement) {
    for (const char* name : {"ab", "とても長い名前ですよ"}) {
        viewtest::ViewFixture f(match::OptionBackground | match::OptionArrangement2);
        ASSERT_TRUE(f.text.Available());
        match::TPlayer& p = f.Seat(1);
        p.Name = name;
        // Right-aligns the name to x 424 by measuring its width.
        p.NameX = 424 - view::NameTextWidth(f.screen, name);  // as the shell answers the rules
        f.match.DrawInfo.fullRedraw = 1;
        view::DrawMatchScene(f.screen, f.match, MatchScene);
        // The name's ink must end 1 to 4 pixels left of 424, for both the short ASCII name and the
        // full-width one.
        const int right = f.InkRight(300, p.WellX, p.NameY, p.NameY + 21, ScreenBackgroundPixel);
        EXPECT_LE(right, 423) << name;
        EXPECT_GE(right, 420) << name;
    }
}

// The widest legal names, either way round, in both arrangements: under the first, seat 0's name
// ends before the score strip at x 120; under the second, the two names never meet.
TEST(DrawMatchLayout, LongNamesKeepToTheirRoom) {
    // Ten half-width W and five full-width Ｗ are the widest names the test gives; each pair is
    // tried both ways round.
    const std::pair<const char*, const char*> pairs[] = {{"WWWWWWWWWW", "ＷＷＷＷＷ"},
                                                         {"ＷＷＷＷＷ", "WWWWWWWWWW"}};
    for (const auto& [name0, name1] : pairs) {
        for (const bool second : {false, true}) {
            viewtest::ViewFixture f(match::OptionBackground |
                                    (second ? match::OptionArrangement2 : 0));
            ASSERT_TRUE(f.text.Available());
            match::TPlayer& left = f.Seat(0);
            match::TPlayer& right = f.Seat(1);
            left.Name = name0;
            right.Name = name1;
            if (second) right.NameX = 424 - view::NameTextWidth(f.screen, name1);
            view::FullRedraw(f.screen, f.match);
            // Under the second arrangement the left name's ink is searched only up to where the
            // right name starts; under the first, only up to x 200.
            const int top = left.NameY, bottom = left.NameY + 21;
            // Under the first arrangement the lives row begins at x 214 on the names' line.
            const int leftEnd = f.InkRight(left.NameX, second ? right.NameX : 200, top, bottom,
                                           ScreenBackgroundPixel);
            ASSERT_GT(leftEnd, left.NameX) << name0;
            if (!second) {
                EXPECT_LT(leftEnd, 120) << name0;
                continue;
            }
            int rightStart = right.NameX;
            // Steps right from NameX to the first inked column, where the right name's ink really
            // begins.
            while (rightStart < 424 &&
                   f.InkRight(rightStart, rightStart + 1, top, bottom, ScreenBackgroundPixel) < 0)
                ++rightStart;
            EXPECT_LT(leftEnd, rightStart) << name0 << " / " << name1;
        }
    }
}

// The playback speed stands in the top right corner and touches nothing else of the screen in
// either arrangement; a shorter caption leaves nothing of a longer one behind.
TEST(DrawMatchLayout, CornerCaptionKeepsToItsCorner) {
    for (const uint8_t arrangement : {uint8_t{0}, uint8_t{match::OptionArrangement2}}) {
        // The screen after a first full frame and then frames with the captions given.
        const auto after = [arrangement](std::initializer_list<const char*> captions) {
            // Each call builds its own fixture, so every captured surface starts from the same
            // state.
            viewtest::ViewFixture f(match::OptionBackground | arrangement);
            f.match.DrawInfo.fullRedraw = 1;
            view::DrawMatchScene(f.screen, f.match, MatchScene);
            for (const char* caption : captions)
                view::DrawMatchScene(f.screen, f.match, MatchScene, caption);
            // A copy, since the fixture is destroyed when the lambda returns.
            return platform::Surface(f.display.Back());
        };
        ASSERT_TRUE(platform::TextRenderer().Available());
        const platform::Surface plain = after({}), shown = after({"再生 ×31"});
        int inked = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                if (shown.Pixel(x, y) == plain.Pixel(x, y)) continue;
                ++inked;
                // Every pixel the caption changes lies at x 420 or more and y below 19.
                ASSERT_TRUE(x >= 420 && y < 19) << x << "," << y;
            }
        }
        EXPECT_GT(inked, 20);
        // A long caption followed by two short ones must leave the corner as a short one alone
        // does, so no tail of the longer text may remain.
        const platform::Surface shorter = after({"再生 ×31", "再生 ×3", "再生 ×3"});
        const platform::Surface direct = after({"再生 ×3"});
        for (int y = 0; y < 19; ++y)
            for (int x = 420; x < 640; ++x)
                ASSERT_EQ(shorter.Pixel(x, y), direct.Pixel(x, y)) << x << "," << y;
    }
}

TEST_F(DrawMatch, DarkPenaltyDrawsEveryPieceCellDarkAndErasesBlack) {
    match::TPlayer& p = Seat(0);
    // With this penalty active, every new piece cell is drawn with pattern 34 instead of the
    // piece's own pattern.
    p.Kura->Active = true;
    // Queues the erase of the old place, then moves the piece down three rows and queues the new
    // place.
    match.DrawInfo.QueuePieceErase(0, p);
    p.PieceY += 3;
    match.DrawInfo.QueuePiece(0, p);
    // Copied now because the frame empties the list.
    const auto cells = match.DrawInfo.pieceCells[0];
    Frame();
    for (const auto& rec : cells) {
        const uint16_t expected = rec.pattern == 255 ? BlackPixel : PatternPixel(34);
        // Erase records carry pattern 255 and are drawn black. An erased cell in a row the moved
        // piece reaches may be painted over by it, so such cells are skipped.
        if (rec.pattern == 255 && rec.row >= p.PieceY) continue;  // also a cell of the new place
        EXPECT_EQ(Cell(0, rec.column, rec.row), expected) << int(rec.column) << "," << int(rec.row);
    }
    EXPECT_TRUE(match.DrawInfo.pieceCells[0].empty());
    EXPECT_EQ(match.DrawInfo.piecePending[0], 0);
}

TEST_F(DrawMatch, MoveOverlappingItsOldPlaceKeepsTheSharedCellsDrawn) {
    match::TPlayer& p = Seat(1);
    // Drops any queued records, so the list holds only this move.
    match.DrawInfo.DiscardPieceList(1);
    match.DrawInfo.QueuePieceErase(1, p);
    std::vector<std::pair<int, int>> old;
    for (const auto& rec : match.DrawInfo.pieceCells[1]) old.emplace_back(rec.column, rec.row);
    p.PieceX += 1;
    match.DrawInfo.QueuePiece(1, p);
    std::vector<std::pair<int, int>> now;
    for (const auto& rec : match.DrawInfo.pieceCells[1])
        if (rec.pattern != 255) now.emplace_back(rec.column, rec.row);
    // The last record belongs to the new place and gives the piece's pattern.
    const uint8_t code = match.DrawInfo.pieceCells[1].back().pattern;
    Frame();
    int shared = 0;
    // Every cell of the new place shows the piece, including cells shared with the old place, so
    // an erase must not overwrite a draw.
    for (auto [c, r] : now) EXPECT_EQ(Cell(1, c, r), PatternPixel(code)) << c << "," << r;
    for (auto [c, r] : old) {
        const bool isNew = std::find(now.begin(), now.end(), std::pair{c, r}) != now.end();
        shared += isNew;
        if (!isNew) {
            EXPECT_EQ(Cell(1, c, r), WellBackgroundPixel) << c << "," << r;
        }
    }
    // Guards the test's own setup: a one-column move must overlap the old place, or the shared
    // case would go unchecked.
    EXPECT_GT(shared, 0) << "the test piece must overlap its old place";
}

TEST(DrawMatchBackgrounds, WithBackgroundsOffEveryRestoreIsBlack) {
    viewtest::ViewFixture f(0);
    // Options 0 loads both backgrounds black.
    view::LoadBackground(f.screen, view::BackgroundMatch1, f.screen.screenBackground, 0);
    view::LoadBackground(f.screen, view::BackgroundWell, f.screen.wellBackground, 0);
    // A colour no background holds, so any area left unrestored keeps it.
    f.display.Back().Fill(0x1234);
    f.match.DrawInfo.fullRedraw = 1;
    view::DrawMatchScene(f.screen, f.match, MatchScene);
    match::TPlayer& p = f.Seat(0);
    // An erase, the lives, the penalty rows and the counters, all served again.
    f.match.DrawInfo.QueuePieceErase(0, p);
    auto& req = f.match.DrawInfo.seat[0];
    // Raises all these requests at once, after the full frame.
    req.lives = req.penaltyPanel = req.lineCounters = 1;
    p.LivesShown = 0;
    view::DrawMatchScene(f.screen, f.match, MatchScene);

    EXPECT_EQ(f.Cell(0, p.PieceX, p.PieceY + 1), BlackPixel);
    EXPECT_EQ(f.Cell(0, 7, 12), BlackPixel);                                // empty interior
    EXPECT_EQ(f.At(p.LivesX + 8, p.LivesY + 8), BlackPixel);                // empty lives strip
    EXPECT_EQ(f.At(p.PenaltyListX + 90, p.PenaltyListY + 10), BlackPixel);  // blank penalty row
    EXPECT_EQ(f.At(p.ScoreX - 70, p.ScoreY + 10), BlackPixel);              // score strip
    EXPECT_EQ(f.At(320, 470), BlackPixel);                                  // the screen itself
}

TEST_F(DrawMatch, FullRedrawInSeatZerosStepRedrawsBothSeatsAndLeavesNextPieceRaised) {
    display.Back().Fill(0x1234);
    match.DrawInfo.fullRedraw = 1;
    match.DrawInfo.seat[0].nextPiece = 1;
    Frame();
    // The frame clears the full-redraw request, but seat 0's next-piece request stays raised.
    EXPECT_EQ(match.DrawInfo.fullRedraw, 0);
    EXPECT_EQ(match.DrawInfo.seat[0].nextPiece, 1);
    for (int s = 0; s < 2; ++s) {
        // Both seats' wells are redrawn over the 0x1234 fill: the interior, the wall and the
        // corner.
        EXPECT_EQ(Cell(s, 7, 12), WellBackgroundPixel) << s;
        EXPECT_EQ(Cell(s, 0, 12), PatternPixel(match::CellFrameWall)) << s;
        EXPECT_EQ(Cell(s, 0, 0), PatternPixel(match::CellCornerTopLeft)) << s;
    }
}

TEST_F(DrawMatch, NothingIsServedWhileTheDisplayCannotDraw) {
    // After Finalize the display cannot draw.
    display.Finalize();
    const int flips = display.Flips;
    match.DrawInfo.seat[1].lives = 1;
    match.DrawInfo.AddFlashCell(1, 3, 3);
    Frame();
    // No flip happens, and the lives request and the flash cell stay queued for a later frame.
    EXPECT_EQ(display.Flips, flips);
    EXPECT_EQ(match.DrawInfo.seat[1].lives, 1);
    EXPECT_EQ(match.DrawInfo.flashCells[1].size(), 1u);
}

TEST_F(DrawMatch, RaisedPenaltyRowIsRedAndAnInactiveRowBlank) {
    match::TPlayer& p = Seat(0);
    p.Chika->Active = true;
    p.Chika->Remaining = 12;
    // Row 6 is raised and must show red; row 7 is requested as a normal row and must show nothing.
    match.DrawInfo.seat[0].penaltyRowRaised[6] = 1;
    match.DrawInfo.seat[0].penaltyRowNormal[7] = 1;
    Frame();
    // The band checked for red starts 20 pixels below the list's top and is 21 pixels high and 95
    // wide.
    const int y = p.PenaltyListY + 20;
    int red = 0;
    for (int x = p.PenaltyListX; x < p.PenaltyListX + 95; ++x)
        for (int yy = y; yy < y + 21; ++yy) red += At(x, yy) == RedPixel;
    EXPECT_GT(red, 10);
    EXPECT_EQ(InkRight(p.PenaltyListX, p.PenaltyListX + 95, y + 23, y + 40, ScreenBackgroundPixel),
              -1);
    // The frame consumes both row requests.
    EXPECT_EQ(match.DrawInfo.seat[0].penaltyRowRaised[6], 0);
    EXPECT_EQ(match.DrawInfo.seat[0].penaltyRowNormal[7], 0);
}

TEST_F(DrawMatch, FlashCellsOverlayAndLightAreDrawnOverTheWell) {
    match::TPlayer& p = Seat(0);
    // Flash cells and the explosion overlay.
    match.DrawInfo.AddFlashCell(0, 2, 22);
    p.Blasted[4][21] = 1;
    match.DrawInfo.overlayPattern[0] = 35;
    match.DrawInfo.seat[0].explosionOverlay = 1;
    Frame();
    EXPECT_EQ(Cell(0, 2, 22), PatternPixel(18));
    EXPECT_EQ(Cell(0, 4, 21), PatternPixel(35));
    EXPECT_TRUE(match.DrawInfo.flashCells[0].empty());

    // The dark well with its light, then the light moved: the old strip goes black.
    p.Kura->LightColumn = 3;
    p.Kura->LightRow = 10;
    // The dark well is drawn black, with one white cell at the light; a cell far from the light,
    // such as (6,5), is black.
    match.DrawInfo.seat[0].darkWell = 1;
    Frame();
    EXPECT_EQ(Cell(0, 3, 10), WhitePixel);
    EXPECT_EQ(Cell(0, 3, 11), BlackPixel);
    EXPECT_EQ(Cell(0, 6, 5), BlackPixel);
    p.Kura->LightColumn = 4;
    p.Kura->LightRow = 20;
    // Moving the light blacks out the old column, lights the new cell and records the column
    // drawn.
    match.DrawInfo.seat[0].darkColumnMoved = 1;
    Frame();
    EXPECT_EQ(Cell(0, 3, 10), BlackPixel);
    EXPECT_EQ(Cell(0, 4, 20), WhitePixel);
    EXPECT_EQ(p.Kura->LastLightColumn, 4);
}

TEST_F(DrawMatch, WipeBarMovesDownAndEmptiesTheRowAboveIt) {
    match::TPlayer& p = Seat(1);
    p.State = match::Wiping;
    // With five rows left, the bar sits at row 18 of seat 1's well.
    p.WipeRowsLeft = 5;
    p.WellWidth = 8;
    Frame();
    // The bar uses pattern 41 at its left end, 42 across the middle and 43 at its right end,
    // spanning columns 1 to 8 for a width of 8.
    EXPECT_EQ(Cell(1, 1, 18), PatternPixel(41));
    EXPECT_EQ(Cell(1, 2, 18), PatternPixel(42));
    EXPECT_EQ(Cell(1, 7, 18), PatternPixel(42));
    EXPECT_EQ(Cell(1, 8, 18), PatternPixel(43));
    EXPECT_EQ(Cell(1, 9, 18), WellBackgroundPixel);  // past the narrowed well
    // The row above the bar is emptied.
    EXPECT_EQ(Cell(1, 4, 17), WellBackgroundPixel);
}

TEST_F(DrawMatch, CounterRedrawLeavesItsLabelWhole) {
    ASSERT_TRUE(text.Available());
    const match::TPlayer& p = Seat(0);
    Seat(0).Items = 9;
    Seat(0).LinesLeft = 3;
    match.DrawInfo.seat[0].lineCounters = 1;
    Frame();
    // Each label as it looks written alone on the background.
    platform::Surface alone(640, 480);
    // The reference: each label written on the plain background in the font the test expects the
    // counters to use.
    alone.Fill(ScreenBackgroundPixel);
    platform::Canvas canvas(alone, text);
    canvas.font = {"ＭＳ Ｐ明朝", 16, 0x00FFFF};
    const int x = p.PenaltyListX;
    const char* labels[] = {"Tetris", "Triple", "Lines"};
    for (int i = 0; i < 3; ++i) {
        // The labels sit 180, 200 and 220 pixels below the top of the penalty list.
        const int y = p.PenaltyListY + 180 + 20 * i;
        canvas.TextOut(x, y, labels[i]);
        const int width = canvas.TextWidth(labels[i]);
        // Rows y+2 to y+17 across each label's width must match the reference, so the counter
        // redraw must not clip the label.
        for (int yy = y + 2; yy < y + 18; ++yy)
            for (int xx = x; xx < x + width; ++xx)
                ASSERT_EQ(At(xx, yy), alone.Pixel(xx, yy))
                    << labels[i] << " at " << xx << "," << yy;
    }
}

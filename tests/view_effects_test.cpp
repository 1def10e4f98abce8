#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/flow.h"
#include "match/pieces.h"
#include "view/draw_match.h"
#include "view/effects.h"
#include "view_fixture.h"

namespace {

struct RecordingHost : view::EffectHost {
    match::Match* match = nullptr;
    std::vector<std::string> sounds;
    std::vector<int> scenes;
    double now = 0;
    int scene = 0;
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    void SetScene(uint8_t s) override {
        scenes.push_back(s);
        scene = s;
    }
    void StartMatch() override { match::StartMatch(*match); }
    double NowMilliseconds() override { return now; }
};

struct Effects : ::testing::Test, viewtest::ViewFixture {
    RecordingHost host;
    view::TTileEffect effect{screen, match, host};
    Effects() { host.match = &match; }

    // Steps the effect scene until it hands over to `scene`; returns the frames it took.
    int RunUntil(int scene, int limit = 1000) {
        int frames = 0;
        while (host.scene != scene && frames < limit) {
            effect.StepEffect();
            ++frames;
        }
        return frames;
    }
    int CountPixels(platform::Rect r, uint16_t pixel) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += At(x, y) == pixel;
        return n;
    }
};

}  // namespace

TEST_F(Effects, TilesEndOnFrame73WhereverTheyAre) {
    platform::Surface under(640, 480), over(640, 480);
    under.Fill(0x0101);
    over.Fill(0x0202);
    effect.StartTiles(under, over, 1, 0, -0.2, view::TTileEffect::Done::Nothing);
    EXPECT_EQ(effect.tiles.size(), 316u);
    EXPECT_EQ(effect.tiles[315].y, 0);  // the 22nd column, one past the right edge
    EXPECT_EQ(effect.tiles[315].targetX, 640);
    int frames = 0;
    while (!effect.tiles.empty() && frames < 200) {
        effect.StepEffect();
        ++frames;
    }
    EXPECT_EQ(frames, 83);  // frames −9 … 73
    EXPECT_EQ(effect.frame, 73);
    EXPECT_EQ(At(320, 240), 0x0202);
    EXPECT_EQ(host.scenes, std::vector<int>{17});
}

TEST_F(Effects, IntroFliesTheCardInAndBreaksItIntoTheMatch) {
    host.now = 1000;
    effect.PlayMatchIntro();
    EXPECT_EQ(RunUntil(5), 2 * 83);
    EXPECT_EQ(host.sounds, (std::vector<std::string>{"MenuScroll1", "MenuScroll2", "gamestart"}));
    EXPECT_EQ(host.scenes, (std::vector<int>{17, 17, 5}));
    EXPECT_EQ(effect.matchStartMs, 1000);
    for (int s = 0; s < 2; ++s) {
        EXPECT_FALSE(Seat(s).Ochi->Active);
        EXPECT_EQ(match.DrawInfo.seat[s].lineCounters, 1);
        EXPECT_EQ(match.DrawInfo.seat[s].nextPiece, 0);
    }
    // The first match frame rebuilds the whole screen, both pieces included.
    ASSERT_EQ(match.DrawInfo.fullRedraw, 1);
    view::DrawMatchScene(screen, match, 5);
    EXPECT_EQ(Cell(0, 0, 5), viewtest::PatternPixel(match::CellFrameWall));
    const auto& piece = Seat(1);
    ASSERT_NE(piece.PieceCells, nullptr);
    for (const auto& c : piece.PieceCells->rotations[piece.PieceRot])
        EXPECT_EQ(Cell(1, piece.PieceX + c.dx, piece.PieceY + c.dy),
                  viewtest::PatternPixel(c.code));
}

TEST_F(Effects, ResultShowsTheCardThenFourPairsThenTheAnnouncement) {
    ASSERT_TRUE(text.Available());
    match.WinnerSeat = 0;
    match.LoserSeat = 1;
    effect.announcement = "プロのたこが出現しました!";
    effect.ShowResult();
    EXPECT_EQ(RunUntil(9), 83 + 4 * 25);
    EXPECT_EQ(host.sounds,
              (std::vector<std::string>{"MenuScroll1", "LScore", "LScore", "LScore", "LScore"}));
    EXPECT_TRUE(effect.announcement.empty());
    EXPECT_TRUE(effect.lines.empty());
    // White text: the card's winner line, both columns of statistics, the announcement.
    EXPECT_GT(CountPixels({200, 190, 440, 225}, viewtest::WhitePixel), 20);
    EXPECT_GT(CountPixels({20, 195, 200, 290}, viewtest::WhitePixel), 20);
    EXPECT_GT(CountPixels({440, 195, 620, 290}, viewtest::WhitePixel), 20);
    EXPECT_GT(CountPixels({150, 150, 490, 185}, viewtest::WhitePixel), 20);
}

namespace {

// Columns of the colour band on the card picture where text was written over rows [top, bottom).
std::vector<int> CardInkColumns(const platform::Surface& card, int top, int bottom) {
    std::vector<int> columns;
    for (int x = 0; x < 640; ++x)
        for (int y = top; y < bottom; ++y)
            if (card.Pixel(x, y) != card.Pixel(x, 165)) {  // row 165 of the band holds no text
                columns.push_back(x);
                break;
            }
    return columns;
}

}  // namespace

// The widest legal names on the VS card stay clear of the "VS" and inside the screen, and the
// result lines stay between the two columns of statistics.
TEST_F(Effects, LongNamesFitTheCards) {
    ASSERT_TRUE(text.Available());
    for (const bool longFirst : {false, true}) {
        Seat(0).Name = longFirst ? "WWWWWWWWWW" : "ＷＷＷＷＷ";
        Seat(1).Name = longFirst ? "ＷＷＷＷＷ" : "WWWWWWWWWW";
        effect.PlayMatchIntro();
        const std::vector<int> vs = CardInkColumns(screen.wellBackground, 228, 252);
        ASSERT_FALSE(vs.empty());
        std::vector<int> gaps;  // the blank runs between the inked stretches
        for (size_t i = 1; i < vs.size(); ++i)
            if (vs[i] - vs[i - 1] > 6) gaps.push_back(vs[i - 1]), gaps.push_back(vs[i]);
        ASSERT_GE(gaps.size(), 4u) << "the names run into the VS";
        EXPECT_GT(vs.front(), 0);
        EXPECT_LT(vs.back(), 639);

        match.WinnerSeat = longFirst ? 1 : 0;
        match.LoserSeat = 1 - match.WinnerSeat;
        effect.ShowResult();
        const std::vector<int> lines = CardInkColumns(screen.wellBackground, 190, 290);
        ASSERT_FALSE(lines.empty());
        EXPECT_GE(lines.front(), 185) << Seat(match.LoserSeat).Name;
        EXPECT_LT(lines.back(), 455) << Seat(match.LoserSeat).Name;
    }
}

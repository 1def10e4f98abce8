/*
 * Checks what the title, background and pause code paints, by comparing the back surface with
 * pictures loaded separately. DifferingPixels counts the pixels that differ inside a half-open
 * rectangle. A band is therefore judged untouched when the count is 0.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game_fixture.h"
#include "shell/scenes.h"
#include "view/backgrounds.h"

namespace {

int DifferingPixels(const platform::Surface& a, const platform::Surface& b, platform::Rect r) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) count += a.Pixel(x, y) != b.Pixel(x, y);
    return count;
}

}  // namespace

TEST(Title, LogoFadesInOverTheTitlePicture) {
    GameFixture f;
    platform::Surface picture(640, 480);
    view::LoadBackground(f.screen, view::BackgroundTitle, picture, f.game.OptionFlags());
    // The band in which the logo is drawn, 480 by 80 pixels.
    const platform::Rect logo{80, 200, 560, 280};

    f.Frames(1);
    const int faint = DifferingPixels(f.game.Back(), picture, logo);
    // Thirty frames in all bring the logo's alpha to full, and the count after them must be at
    // least the first frame's.
    f.Frames(29);
    const int full = DifferingPixels(f.game.Back(), picture, logo);
    EXPECT_EQ(f.screen.TitleAlpha, 255);
    // More than a tenth of the band's 38400 pixels, so over 3840, must differ from the picture.
    EXPECT_GT(full, logo.Width() * logo.Height() / 10);  // the logo covers a good part of its band
    EXPECT_GE(full, faint);
    // Outside the band the picture is untouched.
    EXPECT_EQ(DifferingPixels(f.game.Back(), picture, {0, 0, 640, 200}), 0);
}

TEST(Backgrounds, OffMeansBlackAndAMissingFileLeavesTheSurfaceAlone) {
    GameFixture f;
    platform::Surface target(640, 480);
    target.Fill(0x1234);
    // Options 0 leaves the background bit clear, so the target is filled black.
    view::LoadBackground(f.screen, view::BackgroundMatch1, target, 0);  // backgrounds off
    EXPECT_EQ(target.Pixel(320, 240), 0);

    // A screen whose asset folder does not exist: loading fails and the target keeps its fill of
    // 0x1234.
    view::Screen bare(f.display, f.images, f.text, "/nonexistent/");
    target.Fill(0x1234);
    view::LoadBackground(bare, view::BackgroundMatch1, target, 0xB6);
    EXPECT_EQ(target.Pixel(320, 240), 0x1234);
}

// The pause picture shown is the shipped one, a player's own in the data folder before it, and
// the word "Pause" where there is none.
TEST(Pause, ShowsThePicturePlayersPutFirstThenTheShippedOneThenTheWord) {
    const std::string shipped = platform::ProgramFolder() + "Escape.bmp";
    const std::string own = platform::ProgramFolder() + "DIB/Record.DIB";
    for (const bool withOwn : {false, true}) {
        // A fresh fixture for each case, so the picture copied in one case does not reach the
        // other.
        GameFixture f;
        if (withOwn) std::filesystem::copy_file(own, f.data.Path() + "Escape.bmp");
        f.game.Scene = shell::SceneMatch;
        f.game.match.Events->ShowPausePicture();
        platform::Surface expected;
        ASSERT_TRUE(expected.LoadFromFile(withOwn ? own : shipped));
        EXPECT_EQ(DifferingPixels(f.game.Back(), expected, {0, 0, 640, 480}), 0) << withOwn;
    }
    GameFixture f;
    // With no asset folder neither picture loads, and the word is drawn instead.
    f.screen.assetFolder = "/nonexistent/";
    f.game.Back().Fill(0);
    f.game.Scene = shell::SceneMatch;
    f.game.match.Events->ShowPausePicture();
    EXPECT_EQ(f.game.Scene, shell::ScenePause);
    // The word must put ink in this middle band of a screen that was all black.
    EXPECT_GT(DifferingPixels(f.game.Back(), platform::Surface(640, 480), {288, 240, 340, 262}),
              20);
}

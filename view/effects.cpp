/*
 * Runs TTileEffect's tile transition and timed text reveal, and paints the colour band. StartTiles
 * switches the host to SceneEffect and lays out 32-pixel tiles with their start and target x.
 * StepEffect is called once a frame: after checking the display can draw, it advances the tiles
 * until frame passes lastFrame. At that point the tiles are freed and onDone runs through RunDone.
 * From then on, each frame serves RevealLines, which writes queued lines linesPerReveal at a time
 * on a countdown and runs onDone again once they are gone.
 */
#include "view/effects.h"

#include <cmath>
#include <cstdlib>

#include "platform/text.h"
#include "view/scenes.h"

namespace view {

namespace {

constexpr int TileSize = 32;

}  // namespace

void TTileEffect::StartTiles(platform::Surface& underSurface, platform::Surface& overSurface,
                             uint8_t dir, double offset, double factor, Done done) {
    owner.SetScene(SceneEffect);
    under = &underSurface;
    over = &overSurface;
    direction = dir;
    speedOffset = offset;
    speedFactor = factor;
    onDone = done;
    // StepTiles increments frame before using it, so the first step sees −9 and the start of
    // movement is pushed back.
    frame = -10;
    // One column more than the screen holds (x = −32 … 640), so the edges are covered.
    tiles.assign(rows * columns + 1, Tile{});
    for (int k = 0; k < static_cast<int>(tiles.size()); ++k) {
        Tile& t = tiles[k];
        // Tiles run down each column first. With 15 rows, tile 16 is row 1 of column 1, at y
        // originY+32 with its home at originX.
        t.y = (k % rows) * TileSize + originY;
        const int home = (k / rows) * TileSize + originX - TileSize;
        // Direction 1 flies every tile in from x 640 to its home; otherwise tiles leave home for x
        // −32, just off the left edge.
        if (direction == 1) {
            t.x = t.startX = 640;
            t.targetX = t.referenceX = home;
        } else {
            t.x = t.startX = t.referenceX = home;
            t.targetX = -TileSize;
        }
        t.moving = 0;
    }
}

void TTileEffect::StepEffect() {
    if (!screen.display.CanDraw()) return;
    if (frame > lastFrame)
        RevealLines();
    else
        StepTiles();
    screen.display.Flip();
}

void TTileEffect::StepTiles() {
    ++frame;
    platform::Surface& back = screen.Back();
    for (int k = 0; k < static_cast<int>(tiles.size()); ++k) {
        Tile& t = tiles[k];
        // Columns set off one after another, three frames apart, with a little jitter; the draw
        // comes from the game generator, so it is made for every waiting tile in this order.
        if (!t.moving && t.targetX < t.x) {
            const int r = match.Random.Random(3);
            // Example: column 4 with a draw of 1 sets off once frame passes 9.
            if ((k / rows - r) * 3 < frame) t.moving = 1;
        }
        if (!t.moving) continue;
        // All tiles are erased to the under surface before any is drawn from the over surface, so
        // no erase cuts into a tile already placed this frame.
        back.Draw(t.x, t.y, {t.x, t.y, t.x + TileSize, t.y + TileSize}, *under, false);
        if (t.targetX < t.x) {
            // Rounded to nearest, ties to even. A tile flying in slows to a stop a pixel or two
            // short of home; the last frame ends the effect whatever is left.
            t.x += static_cast<int32_t>(
                std::nearbyint(std::abs(t.x - t.referenceX) * speedFactor + speedOffset));
            if (t.x <= t.targetX) t.x = t.targetX;
        } else {
            t.x = t.targetX;
        }
    }
    for (Tile& t : tiles) {
        if (!t.moving) continue;
        back.Draw(t.x, t.y, {t.x, t.y, t.x + TileSize, t.y + TileSize}, *over, false);
        if (t.targetX >= t.x) t.moving = 0;
    }
    if (frame > lastFrame) {
        tiles.clear();
        tiles.shrink_to_fit();
        RunDone(onDone);
    }
}

void TTileEffect::RevealLines() {
    if (revealCountdown == 0) return;
    // A countdown of 0 keeps the reveal idle. Otherwise lines appear only on the frame it drops
    // from 1, after which it restarts at revealInterval.
    if (revealCountdown-- != 1) return;
    owner.PlaySound("LScore");
    platform::Canvas canvas = screen.Canvas();
    canvas.font = {"ＭＳ Ｐ明朝", fontSize, 0xFFFFFF};
    for (int i = 0; i < linesPerReveal && !lines.empty(); ++i) {
        const TextItem& item = lines.front();
        const int w = canvas.TextWidth(item.text), h = canvas.TextHeight(item.text);
        // Centred on the item: a width of 57 gives a shift of nearbyint(28.5) = 28.
        canvas.TextOut(item.x - static_cast<int>(std::nearbyint(w / 2.0)),
                       item.y - static_cast<int>(std::nearbyint(h / 2.0)), item.text);
        lines.erase(lines.begin());
    }
    revealCountdown = revealInterval;
    if (lines.empty()) {
        lines.shrink_to_fit();
        RunDone(onDone);
    }
}

void TTileEffect::RunDone(Done what) {
    switch (what) {
        case Done::BreakVsCard:
            BreakVsCard();
            break;
        case Done::BeginPlay:
            BeginPlay();
            break;
        case Done::ShowStatistics:
            ShowStatistics();
            break;
        case Done::FinishResult:
            FinishResult();
            break;
        case Done::Nothing:
            break;
    }
}

void PaintColourBand(platform::Surface& surface) {
    for (int i = 0; i <= 32; ++i) {
        const auto step = [i](int span) {
            return static_cast<uint32_t>(std::nearbyint(span * i / 32.0));
        };
        // Example: step 16 gives r 47, g 42+12 = 54 (42.5 rounds to even) and b 57+141 = 198. The
        // colour is packed with red in the low byte.
        const uint32_t r = step(94), g = step(85) + 12, b = step(114) + 141;
        surface.FillRect({20 * i, 160, 20 * i + 20, 320},
                         platform::ColorMatch((b << 16) | (g << 8) | r));
    }
}

}  // namespace view

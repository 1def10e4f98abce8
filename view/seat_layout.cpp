#include "view/seat_layout.h"

#include <array>

#include "view/hud.h"

namespace view {

namespace {

struct SeatAnchors {
    int wellX, nextX, livesX, scoreX, penaltyListX, nameY, nameX;
};

// [arrangement][seat]. Every seat has its well at y 50, its next box at y 80, its lives at y 30,
// its score at y 26 and its penalty panel at y 200. Seat 0's score is right-aligned to ScoreX,
// seat 1's starts there.
constexpr std::array<std::array<SeatAnchors, 2>, 2> Anchors{{
    {{{110, 10, 214, 200, 13, 26, 10}, {338, 534, 378, 450, 540, 26, 530}}},
    {{{10, 214, 214, 180, 220, 50, 218}, {438, 330, 378, 470, 340, 50, 424}}},
}};

}  // namespace

void ApplySeatLayout(match::Match& match, Screen& screen) {
    const int arrangement = (match.OptionFlags & match::OptionArrangement2) ? 1 : 0;
    for (int s = 0; s <= match.LastSeat; ++s) {
        const SeatAnchors& a = Anchors[arrangement][s];
        match::TPlayer& p = match.Seats[s];
        p.WellHomeX = p.WellX = a.wellX;
        p.WellY = 50;
        p.NextX = a.nextX;
        p.NextY = 80;
        p.LivesY = 30;
        p.LivesX = a.livesX;
        p.ScoreY = 26;
        p.ScoreX = a.scoreX;
        p.PenaltyListX = a.penaltyListX;
        p.PenaltyListY = 200;
        p.NameY = a.nameY;
        p.NameX = a.nameX;
    }
    // The right seat's name under the second arrangement ends at x 424 whatever its length. It is
    // measured in the font it is written in, so the end really lands there.
    if (arrangement == 1) {
        match::TPlayer& right = match.Seats[1];
        right.NameX = 424 - HudCanvas(screen).TextWidth(right.Name);
    }
}

}  // namespace view

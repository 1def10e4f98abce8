// The cards around a match: the screen prepared behind the VS card, the card flying in and
// breaking out into the match, the result card, the statistics pairs and the announcement.
#include <cmath>
#include <string>

#include "match/penalties.h"
#include "platform/text.h"
#include "view/backgrounds.h"
#include "view/draw_match.h"
#include "view/effects.h"
#include "view/fitted_text.h"
#include "view/scenes.h"
#include "view/statistics.h"

namespace view {

namespace {

constexpr int CardFontSize = 24;
// The result lines stand between the statistics pairs, which are centred on x 110 and 530 and
// whose usual lines reach in to about x 185 and 455.
constexpr int ResultLineRoom = 270;
// Between a name on the VS card and the "VS" in the middle.
constexpr int VsGap = 8;

int Round(double v) {
    return static_cast<int>(std::nearbyint(v));
}

platform::Canvas CardCanvas(Screen& screen, platform::Surface& surface) {
    platform::Canvas canvas(surface, screen.text);
    canvas.font = {"ＭＳ Ｐ明朝", CardFontSize, 0xFFFFFF};
    return canvas;
}

// Centred on x; a text wider than its room is shrunk to fit it.
void CardTextCentred(Screen& screen, platform::Surface& surface, int x, int y,
                     const std::string& text, int room = 640) {
    platform::Canvas canvas = CardCanvas(screen, surface);
    const FittedText fitted = FitText(canvas, text, room);
    TextOutFitted(canvas, x - Round(fitted.width / 2.0), y, text, fitted);
}

}  // namespace

void TTileEffect::LoadMatchBackgrounds(int screenPicture) {
    LoadBackground(screen, screenPicture, screen.screenBackground, match.OptionFlags);
    LoadBackground(screen, BackgroundWell, screen.wellBackground, match.OptionFlags);
}

void TTileEffect::PlayMatchIntro() {
    owner.StartMatch();
    PlayOpening();
}

void TTileEffect::PlayOpening() {
    PrepareMatchScreen();
    ShowVsCard();
}

void TTileEffect::PrepareMatchScreen() {
    if (!screen.display.CanDraw()) return;
    platform::Surface shown = screen.Back();
    // The intro always builds on the first picture; the arrangement's own is loaded at play.
    LoadMatchBackgrounds(BackgroundMatch1);
    FullRedraw(screen, match);
    // Only the seat state and the queued pieces were wanted; the screen keeps what it showed.
    screen.Back().Draw(0, 0, shown, false);
    screen.screenBackground.Draw(0, 0, screen.Back(), false);
}

void TTileEffect::ShowVsCard() {
    platform::Surface& card = screen.wellBackground;  // scratch until the match begins
    PaintColourBand(card);
    const int y = 240 - Round(CardFontSize / 2.0);
    CardTextCentred(screen, card, 320, y, "VS");
    // Each name, centred on its half's middle, ends short of the "VS".
    const int nameRoom = 2 * (160 - Round(CardCanvas(screen, card).TextWidth("VS") / 2.0) - VsGap);
    CardTextCentred(screen, card, 160, y, match.Seats[0].Name, nameRoom);
    CardTextCentred(screen, card, 480, y, match.Seats[1].Name, nameRoom);
    StartTiles(screen.screenBackground, screen.wellBackground, 1, 0, -0.2, Done::BreakVsCard);
    owner.PlaySound("MenuScroll1");
}

void TTileEffect::BreakVsCard() {
    if (screen.display.CanDraw()) {
        LoadMatchBackgrounds(BackgroundMatch1);
        platform::Surface card = screen.Back();
        FullRedraw(screen, match);
        screen.wellBackground.Draw(0, 0, screen.Back(), false);  // now the match screen
        screen.Back().Draw(0, 0, card, false);
        screen.screenBackground.Draw(0, 0, screen.Back(), false);  // now the card
    }
    StartTiles(screen.wellBackground, screen.screenBackground, 0, -1, -0.2, Done::BeginPlay);
    owner.PlaySound("MenuScroll2");
}

void TTileEffect::BeginPlay() {
    owner.SetScene(SceneMatch);
    owner.PlaySound("gamestart");
    LoadMatchBackgrounds(MatchBackground(match.OptionFlags));
    match::TDrawInfo& info = match.DrawInfo;
    for (int s = 0; s <= match.LastSeat; ++s) {
        // A seat starts its first life without the drop penalty.
        if (match.Seats[s].Ochi) match.Seats[s].Ochi->Active = false;
        info.fullRedraw = 1;
        match::TDrawInfo::SeatRequests& req = info.seat[s];
        req.nextPiece = req.penaltyPanel = req.lives = req.wellAll = 0;
        info.DiscardPieceList(s);
        req.lineCounters = 1;
    }
    matchStartMs = owner.NowMilliseconds();
}

void TTileEffect::ShowResult() {
    owner.PlaySound("MenuScroll1");
    screen.screenBackground.Draw(0, 0, screen.Back(), false);
    screen.wellBackground.Draw(0, 0, screen.Back(), false);
    platform::Surface& card = screen.wellBackground;
    PaintColourBand(card);

    const int winner = match.WinnerSeat == 1 ? 1 : 0;
    const int y = Round(240 - CardFontSize / 2.0);
    CardTextCentred(screen, card, 320, y - 30, WinnerCardLine(match), ResultLineRoom);
    CardTextCentred(screen, card, 320, y + 30, "Loser " + match.Seats[1 - winner].Name,
                    ResultLineRoom);
    StartTiles(screen.screenBackground, screen.wellBackground, 1, 0, -0.2, Done::ShowStatistics);
}

std::string WinnerCardLine(const match::Match& match) {
    const int winner = match.WinnerSeat == 1 ? 1 : 0;
    return (match.LastScores[winner].Unhurt == 1 ? "Perfect! " : "Winner ") +
           match.Seats[winner].Name;
}

void TTileEffect::ShowStatistics() {
    const std::vector<std::string> texts =
        BuildStatistics(match, (owner.NowMilliseconds() - matchStartMs) / 1000.0);
    lines.clear();
    for (int i = 0; i < 4; ++i) {
        lines.push_back({110, 205 + 25 * i, texts[2 * i]});
        lines.push_back({530, 205 + 25 * i, texts[2 * i + 1]});
    }
    linesPerReveal = 2;
    fontSize = 12;
    revealInterval = revealCountdown = 25;
    onDone = Done::FinishResult;
}

void TTileEffect::FinishResult() {
    if (!announcement.empty()) {
        platform::Canvas canvas = screen.Canvas();
        canvas.font = {"ＭＳ Ｐ明朝", 20, 0xFFFFFF};
        const int w = canvas.TextWidth(announcement), h = canvas.TextHeight(announcement);
        canvas.TextOut(320 - Round(w / 2.0), Round(h / 2.0) + 150, announcement);
    }
    announcement.clear();
    owner.SetScene(SceneResult);
}

}  // namespace view

#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "match/match.h"
#include "platform/surface.h"
#include "view/screen.h"

namespace view {

// What the effects need from the rest of the game. The shell implements it; the view never
// reaches into the shell.
class EffectHost {
public:
    virtual ~EffectHost() = default;
    virtual void PlaySound(std::string_view name) = 0;
    virtual void SetScene(uint8_t scene) = 0;
    // Runs the rules' match set-up, which lays out the seats.
    virtual void StartMatch() = 0;
    // Milliseconds on the clock the titles measure the match's length with.
    virtual double NowMilliseconds() = 0;
};

// The full-screen transitions around a match: the VS card, its break-up into the match screen,
// the result card, the statistics pairs and the announcement. One object for the whole run.
class TTileEffect {
public:
    enum class Done : uint8_t { Nothing, BreakVsCard, BeginPlay, ShowStatistics, FinishResult };

    struct Tile {
        int32_t x = 0, y = 0, startX = 0, targetX = 0, referenceX = 0;
        uint8_t moving = 0;
    };
    struct TextItem {
        int32_t x = 0, y = 0;  // centre
        std::string text;
    };

    TTileEffect(Screen& screen, match::Match& match, EffectHost& host)
        : screen(screen), match(match), owner(host) {}

    Screen& screen;
    match::Match& match;
    EffectHost& owner;
    int32_t originX = 0, originY = 0;
    int32_t frame = 0;
    std::vector<Tile> tiles;
    int32_t rows = 15, columns = 21, lastFrame = 72;
    double speedOffset = 0, speedFactor = 0;
    Done onDone = Done::Nothing;
    uint8_t direction = 0;  // 1: tiles fly in from the right; 0: they fly out to the left
    platform::Surface* under = nullptr;
    platform::Surface* over = nullptr;
    std::vector<TextItem> lines;
    int32_t revealInterval = 0, revealCountdown = 0, fontSize = 12, linesPerReveal = 2;
    std::string announcement;  // an unlock message, shown once after the statistics
    double matchStartMs = 0;

    // Menu → match: the rules' set-up, the screen behind the card, the card.
    void PlayMatchIntro();
    // The intro without the match start: a network match has started when both machines agree.
    void PlayOpening();
    void PrepareMatchScreen();
    void ShowVsCard();
    void BreakVsCard();
    void BeginPlay();
    // Game set → result card → statistics → the result scene.
    void ShowResult();
    void ShowStatistics();
    void FinishResult();

    void StartTiles(platform::Surface& under, platform::Surface& over, uint8_t direction,
                    double speedOffset, double speedFactor, Done onDone);
    // The per-frame step of the effect scene.
    void StepEffect();
    void StepTiles();
    void RevealLines();

private:
    void RunDone(Done what);
    void LoadMatchBackgrounds(int screenPicture);
};

// The result card's first line: "Perfect! " for a winner who never lost a life, else "Winner ".
std::string WinnerCardLine(const match::Match& match);

// The card's band of 33 colour steps across y 160 … 320.
void PaintColourBand(platform::Surface& surface);

}  // namespace view

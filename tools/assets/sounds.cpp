#include "sounds.h"

#include <functional>
#include <string_view>

#include "synth.h"
#include "tune.h"
#include "wav_writer.h"

namespace assets {

namespace {

// Voices shared by the jingles.
const Tone kBell{
    .shape = Shape::Sine, .volume = 0.5, .attack = 0.002, .decay = 0.25, .release = 0.03};
const Tone kChip{.shape = Shape::Square,
                 .volume = 0.22,
                 .attack = 0.003,
                 .decay = 0.3,
                 .release = 0.02,
                 .duty = 0.25};
const Tone kLead{.shape = Shape::Square,
                 .volume = 0.16,
                 .attack = 0.01,
                 .decay = 0.9,
                 .release = 0.03,
                 .vibrato = 0.004,
                 .duty = 0.3};
const Tone kBass{
    .shape = Shape::Triangle, .volume = 0.45, .attack = 0.005, .decay = 0.6, .release = 0.03};
const Tone kHat{.shape = Shape::Noise,
                .from = 9000,
                .to = 7000,
                .seconds = 0.04,
                .volume = 0.12,
                .attack = 0.001,
                .decay = 0.015,
                .release = 0.005};

Tone Glide(Shape shape, double from, double to, double seconds, double volume, double decay = 0) {
    return {.shape = shape,
            .from = from,
            .to = to,
            .seconds = seconds,
            .volume = volume,
            .decay = decay};
}

// Line clears: the more rows go at once, the longer the run of notes and the bigger the sparkle.
Wave Vanish(int rows) {
    static constexpr std::string_view kRun[] = {"C6", "E6", "G6", "C7"};
    Wave w;
    const double step = 0.045;
    for (int i = 0; i < rows; ++i) {
        Tone bell = kBell;
        bell.from = bell.to = NoteFrequency(kRun[i]);
        bell.seconds = 0.18 + 0.06 * rows;
        AddTone(w, i * step, bell);
    }
    AddTone(w, 0, Glide(Shape::Triangle, 600, 900 + 350 * rows, 0.10 + 0.03 * rows, 0.25, 0.1));
    if (rows >= 3) AddTone(w, 0.02, Glide(Shape::Noise, 4000, 9000, 0.25, 0.12, 0.12));
    if (rows == 4) Echo(w, 0.09, 0.4, 3);
    return w;
}

// A hard drop lands: a short low thump with a knock on top.
Wave Thud(double pitch) {
    Wave w;
    AddTone(w, 0, Glide(Shape::Sine, 170 * pitch, 45 * pitch, 0.16, 0.9, 0.07));
    AddTone(w, 0, Glide(Shape::Noise, 1600, 250, 0.05, 0.5, 0.02));
    return w;
}

// Menu confirm: a bright rising pair of notes.
Wave Confirm(double base) {
    Wave w;
    AddTone(w, 0, Glide(Shape::Square, base, base, 0.06, 0.25));
    AddTone(w, 0.055, Glide(Shape::Square, base * 1.5, base * 1.5, 0.11, 0.25, 0.08));
    AddTone(w, 0.055, Glide(Shape::Sine, base * 3, base * 3, 0.12, 0.15, 0.06));
    return w;
}

// Menu cursor: a dry click.
Wave Tick(double freq) {
    Wave w;
    AddTone(w, 0,
            {.shape = Shape::Square,
             .from = freq,
             .to = freq * 0.9,
             .seconds = 0.035,
             .volume = 0.3,
             .attack = 0.001,
             .decay = 0.012,
             .release = 0.005,
             .duty = 0.25});
    return w;
}

// A skull row takes a life: a harsh zap falling away.
Wave Kill() {
    Wave w;
    AddTone(w, 0, Glide(Shape::Saw, 1300, 160, 0.38, 0.4));
    AddTone(w, 0, Glide(Shape::Square, 110, 80, 0.38, 0.2, 0.3));
    AddTone(w, 0, Glide(Shape::Noise, 5000, 600, 0.3, 0.25, 0.12));
    return w;
}

// The seat dies: a long wobbling fall.
Wave Dead() {
    Wave w;
    Tone fall = Glide(Shape::Square, 880, 55, 1.4, 0.3, 1.2);
    fall.vibrato = 0.05;
    AddTone(w, 0, fall);
    AddTone(w, 0, Glide(Shape::Triangle, 440, 40, 1.4, 0.4, 1.2));
    return w;
}

Wave OneUp() {
    Wave w;
    AddLine(w, 0, 0.06, "C6 E6 G6 C7 E7 G7 - -", kChip);
    AddLine(w, 0.36, 0.06, "C7 - - - -", kBell);
    Echo(w, 0.12, 0.3, 2);
    return w;
}

Wave GameStart() {
    Wave w;
    AddLine(w, 0, 0.12, "G5 . G5 . C6 - - - - -", kChip);
    AddLine(w, 0.48, 0.12, "E5 - - - -", kLead);
    AddLine(w, 0.48, 0.12, "C4 - - - -", kBass);
    return w;
}

// A round of 25 lines is complete: a run up the scale and a ringing chord.
Wave RoundClear() {
    Wave w;
    AddLine(w, 0, 0.055, "C5 D5 E5 F5 G5 A5 B5 C6", kChip);
    for (std::string_view note : {"C5", "E5", "G5", "C6", "E6"}) {
        Tone bell = kBell;
        bell.from = bell.to = NoteFrequency(note);
        bell.seconds = 1.0;
        bell.decay = 0.6;
        AddTone(w, 0.45, bell);
    }
    AddTone(w, 0.45, Glide(Shape::Noise, 6000, 9000, 0.5, 0.08, 0.3));
    Echo(w, 0.15, 0.3, 2);
    return w;
}

// At start-up: a chord that swells in with a shimmer above it.
Wave Opening() {
    Wave w;
    for (std::string_view note : {"C3", "G3", "C4", "E4", "G4"}) {
        const double f = NoteFrequency(note);
        AddTone(w, 0,
                {.shape = Shape::Triangle,
                 .from = f,
                 .to = f,
                 .seconds = 1.9,
                 .volume = 0.2,
                 .attack = 0.5,
                 .decay = 1.4,
                 .release = 0.4});
    }
    AddLine(w, 0.3, 0.08, "C6 G6 E6 C7 G6 E7 C7 G7", kBell);
    Echo(w, 0.16, 0.35, 3);
    return w;
}

Wave ExplosionSmall() {
    Wave w;
    AddTone(w, 0, Glide(Shape::Noise, 6000, 400, 0.18, 0.8, 0.07));
    AddTone(w, 0, Glide(Shape::Sine, 130, 40, 0.16, 0.7, 0.06));
    return w;
}

Wave ExplosionBig() {
    Wave w;
    AddTone(w, 0, Glide(Shape::Noise, 3500, 90, 1.5, 0.9, 0.55));
    AddTone(w, 0, Glide(Shape::Sine, 95, 28, 1.1, 0.8, 0.45));
    for (int i = 0; i < 6; ++i)
        AddTone(w, 0.12 + 0.13 * i, Glide(Shape::Noise, 7000, 2000, 0.05, 0.35 - 0.04 * i, 0.02));
    Echo(w, 0.11, 0.3, 2);
    return w;
}

Wave Flash() {
    Wave w;
    AddTone(w, 0, Glide(Shape::Sine, 2400, 300, 0.28, 0.5, 0.15));
    AddTone(w, 0, Glide(Shape::Noise, 10000, 6000, 0.2, 0.3, 0.07));
    return w;
}

// The row marks change: a little squeak.
Wave Kyu() {
    Wave w;
    AddTone(w, 0, Glide(Shape::Sine, 520, 1900, 0.09, 0.6));
    AddTone(w, 0.09, Glide(Shape::Sine, 1900, 1450, 0.06, 0.6, 0.05));
    AddTone(w, 0, Glide(Shape::Triangle, 1040, 3800, 0.09, 0.12));
    return w;
}

// The tiles of a card fly in (rising) or out (falling): a swell of wind.
Wave Whoosh(double from, double to) {
    Wave w;
    AddTone(w, 0,
            {.shape = Shape::Noise,
             .from = from,
             .to = to,
             .seconds = 0.5,
             .volume = 0.7,
             .attack = 0.28,
             .release = 0.2});
    return w;
}

// A penalty is armed: an ominous step down.
Wave Penalty() {
    Wave w;
    AddTone(w, 0, Glide(Shape::Square, 330, 310, 0.14, 0.3));
    AddTone(w, 0.14, Glide(Shape::Square, 220, 196, 0.28, 0.3, 0.3));
    AddTone(w, 0, Glide(Shape::Saw, 82, 73, 0.42, 0.25, 0.4));
    return w;
}

// A line of the statistics appears.
Wave ScoreLine() {
    Wave w;
    AddTone(w, 0, Glide(Shape::Sine, 880, 880, 0.3, 0.5, 0.12));
    AddTone(w, 0, Glide(Shape::Sine, 2637, 2637, 0.2, 0.15, 0.05));
    AddTone(w, 0, Glide(Shape::Noise, 1200, 400, 0.03, 0.3, 0.01));
    return w;
}

// Loops are whole bars of steps of exactly `kStepSamples`, drawn on a circle (Edge::Wrap).
constexpr int kStepSamples = 5000;  // an eighth note at about 132 beats a minute
constexpr double kStep = double(kStepSamples) / kSampleRate;

Wave LoopOf(int steps) {
    return Wave(size_t(steps) * kStepSamples, 0.0);
}

void Hats(Wave& w, int steps) {
    for (int i = 1; i < steps; i += 2) AddTone(w, i * kStep, kHat, Edge::Wrap);
}

// The main menu's tune: eight bars in C, melody, bass, a soft broken chord and a hi-hat.
Wave MainMenu() {
    constexpr int kSteps = 64;
    Wave w = LoopOf(kSteps);
    AddLine(
        w, 0, kStep,
        "E5 - G5 - C6 - B5 A5 | G5 - E5 - A5 - - - | F5 - A5 - C6 - D6 C6 | B5 - G5 - D5 - - - |"
        "E5 - G5 - C6 - E6 D6 | C6 - A5 - E5 - A5 B5 | C6 - A5 - B5 - G5 - | C6 - - - . . G5 -",
        kLead, Edge::Wrap);
    AddLine(
        w, 0, kStep,
        "C3 - G3 - C3 - G3 - | A2 - E3 - A2 - E3 - | F2 - C3 - F2 - C3 - | G2 - D3 - G2 - D3 - |"
        "C3 - G3 - C3 - G3 - | A2 - E3 - A2 - E3 - | D3 - A2 - G2 - D3 - | C3 - G3 - C3 - - -",
        kBass, Edge::Wrap);
    Tone pad = kBell;
    pad.volume = 0.14;
    AddLine(w, 0, kStep,
            "C4 E4 G4 E4 C4 E4 G4 E4 | A3 C4 E4 C4 A3 C4 E4 C4 | F3 A3 C4 A3 F3 A3 C4 A3 |"
            "G3 B3 D4 B3 G3 B3 D4 B3 | C4 E4 G4 E4 C4 E4 G4 E4 | A3 C4 E4 C4 A3 C4 E4 C4 |"
            "D4 F4 A4 F4 G3 B3 D4 B3 | C4 E4 G4 E4 C4 E4 G4 E4",
            pad, Edge::Wrap);
    Hats(w, kSteps);
    Echo(w, 3 * kStep, 0.2, 2, Edge::Wrap);
    return w;
}

// Game set: a proud four-bar fanfare that goes round until the player moves on.
Wave GameSet() {
    constexpr int kSteps = 32;
    Wave w = LoopOf(kSteps);
    AddLine(w, 0, kStep,
            "C5 - E5 G5 C6 - - - | A5 - C6 - F5 - A5 - | G5 - B5 - D6 - B5 G5 | C6 - - - G5 - E5 -",
            kChip, Edge::Wrap);
    AddLine(w, 0, kStep,
            "C3 - - - G2 - - - | F2 - - - A2 - - - | G2 - - - B2 - - - | C3 - - - G2 - - -", kBass,
            Edge::Wrap);
    Echo(w, 2 * kStep, 0.25, 2, Edge::Wrap);
    return w;
}

// The well is filling up: a two-tone alarm, two calls a loop.
Wave Pinch() {
    constexpr int kSteps = 8;
    Wave w = LoopOf(kSteps);
    Tone beep{.shape = Shape::Square, .volume = 0.3, .attack = 0.004, .release = 0.02, .duty = 0.5};
    AddLine(w, 0, kStep, "A5 . E5 . A5 . E5 .", beep, Edge::Wrap);
    AddLine(w, 0, kStep, "A4 . E4 . A4 . E4 .", kBass, Edge::Wrap);
    return w;
}

// A calmer tune for play, in A minor.
Wave Playing() {
    constexpr int kSteps = 32;
    Wave w = LoopOf(kSteps);
    AddLine(w, 0, kStep,
            "A4 - C5 - E5 - D5 C5 | B4 - G4 - B4 - - - | C5 - E5 - A5 - G5 E5 | F5 - D5 - E5 - - -",
            kLead, Edge::Wrap);
    AddLine(w, 0, kStep,
            "A2 - E3 - A2 - E3 - | G2 - D3 - G2 - D3 - | F2 - C3 - F2 - C3 - | E2 - B2 - E2 - B2 -",
            kBass, Edge::Wrap);
    Hats(w, kSteps);
    return w;
}

struct Recipe {
    const char* name;
    std::function<Wave()> make;
    double peak = 0.8;  // share of full scale: clicks sit lower, blasts higher
};

// In the game's load order. "vanish" followed by 5 − n is played for n rows, so vanish1 is the
// four-row clear and vanish4 the single row.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> kRecipes = {
        {"vanish1", [] { return Vanish(4); }},
        {"vanish2", [] { return Vanish(3); }},
        {"vanish3", [] { return Vanish(2); }},
        {"vanish4", [] { return Vanish(1); }},
        {"fall1", [] { return Thud(1.0); }},
        {"fall2", [] { return Thud(0.85); }},
        {"define1", [] { return Confirm(880); }, 0.65},
        {"define2", [] { return Confirm(660); }, 0.65},
        {"select1", [] { return Tick(1500); }, 0.5},
        {"select2", [] { return Tick(1150); }, 0.5},
        {"kill", Kill},
        {"dead", Dead},
        {"oneup", OneUp},
        {"gameset", GameSet, 0.7},
        {"gamestart", GameStart},
        {"clear", RoundClear},
        {"opening", Opening},
        {"pinch", Pinch, 0.55},
        {"explosion1", ExplosionSmall, 0.85},
        {"flash", Flash},
        {"explosion2", ExplosionBig, 0.95},
        {"kyu", Kyu, 0.6},
        {"MenuScroll1", [] { return Whoosh(300, 5000); }},
        {"MenuScroll2", [] { return Whoosh(5000, 300); }},
        {"Pena1", Penalty},
        {"LScore", ScoreLine},
        {"mainmenu", MainMenu, 0.65},
        {"playing", Playing, 0.6},
    };
    return kRecipes;
}

}  // namespace

std::vector<Sound> MakeSounds() {
    std::vector<Sound> sounds;
    for (const Recipe& recipe : Recipes())
        sounds.push_back({recipe.name, ToPcm(recipe.make(), recipe.peak)});
    return sounds;
}

}  // namespace assets

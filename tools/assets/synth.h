#pragma once

#include <cstdint>
#include <vector>

namespace assets {

// A sound being made: samples at the wave files' rate, full scale ±1.
using Wave = std::vector<double>;

enum class Shape { Sine, Triangle, Square, Saw, Noise };

// Loops are drawn on a circle: whatever runs past the end comes round to the start, so the
// last sample leads into the first as any sample leads into the next.
enum class Edge { Grow, Wrap };

struct Tone {
    Shape shape = Shape::Sine;
    double from = 440, to = 440;  // Hz at start and end, glided evenly in pitch; for noise,
                                  // the cut-off of its low-pass filter
    double seconds = 0.1;
    double volume = 0.5;
    double attack = 0.004;  // s of fade-in
    double decay = 0;       // s for the level to fall to a third; 0 holds it
    double release = 0.01;  // s of fade-out at the end
    double vibrato = 0;     // depth as a share of the frequency, at 6 Hz
    double duty = 0.5;      // share of the cycle a square wave is high
};

// Adds the tone starting `at` seconds into the wave.
void AddTone(Wave& wave, double at, const Tone& tone, Edge edge = Edge::Grow);

// Adds copies of the wave delayed by `delay` seconds, each `feedback` times as loud.
void Echo(Wave& wave, double delay, double feedback, int repeats, Edge edge = Edge::Grow);

// Scales the loudest sample to `peak` and rounds to 16-bit samples.
std::vector<int16_t> ToPcm(const Wave& wave, double peak = 0.8);

}  // namespace assets

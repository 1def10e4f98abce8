#pragma once

#include <string_view>

#include "synth.h"

namespace assets {

// Frequency of a note written like "C4", "F#5" or "Bb3" (A4 = 440 Hz).
double NoteFrequency(std::string_view name);

// Plays a line of music written one token per step: a note name starts a note, "-" holds the
// note before it one step longer, "." is a rest. Each note sounds with `voice` (its pitch and
// length replaced), starting `at` seconds in, `step` seconds per token.
void AddLine(Wave& wave, double at, double step, std::string_view line, Tone voice,
             Edge edge = Edge::Grow);

}  // namespace assets

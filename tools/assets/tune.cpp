/*
 * Parses text lines of note tokens and plays them through AddTone. Tokens splits a line on spaces
 * and bar lines, NoteFrequency maps names to equal-tempered pitches, and AddLine merges each note
 * with the holds after it into one tone.
 */
#include "tune.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace assets {

namespace {

std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < line.size()) {
        // Spaces and '|' both separate tokens and are skipped, so "C5 -|E5" yields C5, -, E5 and
        // no empty tokens.
        if (line[i] == ' ' || line[i] == '|') {
            ++i;
            continue;
        }
        const size_t end = line.find_first_of(" |", i);
        tokens.push_back(line.substr(i, end == std::string_view::npos ? line.size() - i : end - i));
        i = end == std::string_view::npos ? line.size() : end;
    }
    return tokens;
}

}  // namespace

double NoteFrequency(std::string_view name) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
        throw std::logic_error("bad note " + std::string(name));
    // The table gives semitones above C. An accidental can reach −1 or 12, which the octave
    // arithmetic absorbs: Cb4 comes out as B3.
    int semitone = kSemitoneOfLetter[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#')
        ++semitone, ++i;
    else if (name[i] == 'b')
        --semitone, ++i;
    const int octave = name[i] - '0';
    // For "C6" this is 0 − 9 + 24 = 15 semitones above A4, about 1046.5 Hz.
    const int fromA4 = semitone - 9 + (octave - 4) * 12;
    return 440.0 * std::pow(2.0, fromA4 / 12.0);
}

void AddLine(Wave& wave, double at, double step, std::string_view line, Tone voice, Edge edge) {
    const std::vector<std::string_view> tokens = Tokens(line);
    for (size_t i = 0; i < tokens.size(); ++i) {
        // A '-' with no note before it sounds nothing.
        if (tokens[i] == "-" || tokens[i] == ".") continue;
        size_t length = 1;
        while (i + length < tokens.size() && tokens[i + length] == "-") ++length;
        // voice is a by-value copy, so overwriting its pitch and length leaves the caller's Tone
        // unchanged.
        voice.from = voice.to = NoteFrequency(tokens[i]);
        voice.seconds = length * step * 0.95;  // a breath between notes
        AddTone(wave, at + i * step, voice, edge);
    }
}

}  // namespace assets

/*
 * Turns Tone descriptions into samples added into a Wave. AddTone runs one Oscillator per tone,
 * sweeping its pitch geometrically from `from` to `to` and shaping its level with Envelope. Echo
 * layers delayed, quieter copies, and ToPcm normalises the result to 16-bit. With Edge::Grow the
 * wave lengthens to fit; with Edge::Wrap whatever runs past the end is added back from the start
 * through a modulo index.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

#include "dice.h"
#include "wav_writer.h"

namespace assets {

namespace {

// Smooths the corners of square and saw waves so they do not alias into hiss (polyBLEP).
double Blep(double t, double dt) {
    // t is the phase and dt the phase step per sample. Within one step after the wrap (t < dt) the
    // correction rises from −1 to 0, and within one step before it it rises from 0 to 1; elsewhere
    // it is 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Oscillator {
public:
    explicit Oscillator(const Tone& tone) : tone_(tone), noise_(0x51A7E5u) {}

    double Next(double freq) {
        // dt is capped at 0.5, so the phase never moves more than half a cycle per sample; 440 Hz
        // gives dt ≈ 0.02.
        const double dt = std::min(0.5, freq / kSampleRate);
        double out = 0;
        switch (tone_.shape) {
            case Shape::Sine:
                out = std::sin(2 * M_PI * phase_);
                break;
            case Shape::Triangle:
                out = 4 * std::abs(phase_ - 0.5) - 1;
                break;
            case Shape::Saw:
                out = 2 * phase_ - 1 - Blep(phase_, dt);
                break;
            case Shape::Square:
                out = Square(dt);
                break;
            case Shape::Noise:
                out = Noise(freq);
                break;
        }
        phase_ += dt;
        if (phase_ >= 1) phase_ -= 1;
        return out;
    }

private:
    // With duty 0.25 the raw pulse averages 2·0.25 − 1 = −0.5, which the return line removes.
    double Square(double dt) {
        double out = phase_ < tone_.duty ? 1 : -1;
        out += Blep(phase_, dt);
        // Shifting the phase by 1 − duty puts the falling edge at duty onto 0, so the same
        // correction smooths it.
        out -= Blep(std::fmod(phase_ + 1 - tone_.duty, 1.0), dt);
        return out - (2 * tone_.duty - 1);  // centred, so a narrow pulse does not thump
    }
    double Noise(double cutoff) {
        // k is a one-pole low-pass coefficient. Each call moves low_ a share k toward a fresh
        // value from noise_; the 1/√k boost reaches its cap of 3 once k < 1/9.
        const double k = 1 - std::exp(-2 * M_PI * cutoff / kSampleRate);
        low_ += k * (noise_.Signed() - low_);
        return low_ * std::min(3.0, 1 / std::sqrt(k));  // keeps dark noise about as loud
    }

    // A reference, so the Tone must outlive the oscillator; AddTone keeps both within one call.
    const Tone& tone_;
    // Every Oscillator, and so every noise tone, starts from the same seed.
    Dice noise_;
    double phase_ = 0, low_ = 0;
};

double Envelope(const Tone& tone, double t) {
    // The attack is floored at 0.1 ms so a zero attack cannot divide by zero. At t = decay the
    // level is e^−1.1 ≈ 0.33, and over the last `release` seconds it fades linearly to 0.
    double level = std::min(1.0, t / std::max(tone.attack, 1e-4));
    if (tone.decay > 0) level *= std::exp(-t * 1.1 / tone.decay);
    const double left = tone.seconds - t;
    if (left < tone.release) level *= std::max(0.0, left / tone.release);
    return level;
}

}  // namespace

void AddTone(Wave& wave, double at, const Tone& tone, Edge edge) {
    // Start and length are rounded to whole samples; at = 0.045 s gives sample 992.
    const size_t start = size_t(std::lround(at * kSampleRate));
    const size_t count = size_t(std::lround(tone.seconds * kSampleRate));
    if (edge == Edge::Grow && wave.size() < start + count) wave.resize(start + count, 0.0);
    // An empty wave returns here, because the modulo below would divide by zero.
    if (wave.empty()) return;
    Oscillator osc(tone);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / kSampleRate;
        // The glide is geometric: from 220 to 880 Hz it passes 440 Hz at the midpoint.
        double freq = tone.from * std::pow(tone.to / tone.from, t / tone.seconds);
        freq *= 1 + tone.vibrato * std::sin(2 * M_PI * 6 * t);
        const double sample = osc.Next(freq) * tone.volume * Envelope(tone, t);
        wave[(start + i) % wave.size()] += sample;
    }
}

void Echo(Wave& wave, double delay, double feedback, int repeats, Edge edge) {
    const size_t step = size_t(std::lround(delay * kSampleRate));
    // Echoes are copies of the dry wave only, never of earlier echoes. The r-th copy is feedback^r
    // as loud and r steps late, so feedback 0.3 gives 0.3 and then 0.09.
    const Wave dry = wave;
    if (edge == Edge::Grow) wave.resize(wave.size() + step * repeats, 0.0);
    double gain = 1;
    for (int r = 1; r <= repeats; ++r) {
        gain *= feedback;
        for (size_t i = 0; i < dry.size(); ++i) wave[(i + step * r) % wave.size()] += dry[i] * gain;
    }
}

std::vector<int16_t> ToPcm(const Wave& wave, double peak) {
    // Starting above zero means a silent wave maps to all zeros instead of dividing by zero. The
    // loudest sample becomes peak × 32767, so 0.8 gives 26214.
    double loudest = 1e-9;
    for (double s : wave) loudest = std::max(loudest, std::abs(s));
    std::vector<int16_t> pcm;
    pcm.reserve(wave.size());
    for (double s : wave) pcm.push_back(int16_t(std::lround(s / loudest * peak * 32767)));
    return pcm;
}

}  // namespace assets

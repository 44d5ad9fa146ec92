/*
 * Mixes sounds sample by sample into one float buffer. Tone, Noise and Voice compute an envelope
 * times a waveform and pass each value to Add, which sums it in; the drums are presets of Tone and
 * Noise. Sums may go beyond 1 while the track is built, so Finish has to come last to bring the
 * peak to its level.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
constexpr double kTau = 6.283185307179586;

// Phase counts cycles, not radians, and only its fraction matters. The triangle runs from -1 at 0
// to 1 at 0.5 and back. The square stays at 0.8, below the peak of the other waves.
double Oscillator(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(p * kTau);
        case Wave::Square:
            return p < 0.5 ? 0.8 : -0.8;
        case Wave::Saw:
            return 2.0 * p - 1.0;
        case Wave::Triangle:
            return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    }
    return 0;
}

// The decay is relative to the duration, so a tone fades by exp(-decay) over its length whether
// short or long: 4 leaves about 2 %. Outside the tone the result is 0, as the release factor would
// turn negative past the end.
double Envelope(double t, double duration, double attack, double decay) {
    if (t < 0 || t > duration) return 0;
    const double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    // Fade out over the last few milliseconds so no tone ends with a click.
    const double release = std::min(1.0, (duration - t) / 0.01);
    return a * std::exp(-decay * t / duration) * release;
}
}  // namespace

// At least one sample is allocated, so the modulo in Add cannot divide by zero.
Synth::Synth(int sampleRate, double seconds, bool loop)
    : rate_(sampleRate),
      loop_(loop),
      samples_(static_cast<size_t>(std::max(1.0, seconds * sampleRate)), 0.0f) {}

double Synth::NoteHz(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

void Synth::Add(long index, float value) {
    const long n = static_cast<long>(samples_.size());
    if (loop_) {
        // A loop's tails wrap round to its start, so the seam is inaudible.
        index %= n;
        // The remainder keeps the sign of a negative index. With 100 samples, 105 lands on 5 and
        // -3 on 97.
        if (index < 0) index += n;
    } else if (index < 0 || index >= n) {
        return;
    }
    samples_[static_cast<size_t>(index)] += value;
}

float Synth::NextNoise() {
    // xorshift32: the same sounds on every build.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

void Synth::Tone(double at, double duration, double startHz, double endHz, Wave wave, double volume,
                 double attack, double decay, double vibratoHz, double vibratoDepth) {
    const long start = std::lround(at * rate_);
    const long count = std::lround(duration * rate_);
    double phase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        // The glide is even in pitch, not in hertz: from 140 to 42 Hz the midpoint is about 77.
        // Both frequencies must be above zero.
        double hz = startHz * std::pow(endHz / startHz, t / duration);
        if (vibratoHz > 0) hz *= 1.0 + vibratoDepth * std::sin(kTau * vibratoHz * t);
        // Summing per sample keeps the wave continuous while the frequency changes; multiplying
        // the current frequency by t would make it jump.
        phase += hz / rate_;
        Add(start + i,
            static_cast<float>(volume * Envelope(t, duration, attack, decay) * Oscillator(wave, phase)));
    }
}

void Synth::Noise(double at, double duration, double brightness, double volume, double attack, double decay) {
    const long start = std::lround(at * rate_);
    const long count = std::lround(duration * rate_);
    // Share of the gap to the new noise value that the low pass closes per sample: 0.29 for
    // brightness 0.3, 0.92 for 1.
    const double k = std::clamp(0.02 + brightness * 0.9, 0.01, 0.99);
    double low = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double n = NextNoise();
        low += k * (n - low);
        // Bright noise keeps what the low pass removes; dull noise is the low pass itself.
        const double v = brightness > 0.6 ? n - low * 0.7 : low * (1.5 - brightness);
        Add(start + i, static_cast<float>(volume * Envelope(t, duration, attack, decay) * v));
    }
}

void Synth::Voice(double at, double duration, double pitchHz, double formantHz, double volume) {
    const long start = std::lround(at * rate_);
    const long count = std::lround(duration * rate_);
    double phase = 0, formantPhase = 0;
    for (long i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate_;
        // The pitch rises then falls, like a short shout.
        const double hz = pitchHz * (1.0 + 0.25 * std::sin(3.14159 * t / duration));
        phase += hz / rate_;
        formantPhase += formantHz / rate_;
        const double p = phase - std::floor(phase);
        // A pulse train through a formant: each period rings the formant frequency briefly.
        const double ring = std::exp(-p * 9.0) * std::sin(kTau * (formantPhase));
        const double body = 0.5 * Oscillator(Wave::Triangle, phase);
        Add(start + i, static_cast<float>(volume * Envelope(t, duration, 0.02, 2.5) * (ring * 0.7 + body)));
    }
}

// The fast drop in pitch makes the thump.
void Synth::Kick(double at, double volume) {
    Tone(at, 0.28, 140, 42, Wave::Sine, volume, 0.002, 5.0);
}

// Bright noise for the rattle over a short falling tone for the drum's body.
void Synth::Snare(double at, double volume) {
    Noise(at, 0.18, 0.8, volume * 0.7, 0.001, 7.0);
    Tone(at, 0.1, 220, 160, Wave::Triangle, volume * 0.4, 0.001, 6.0);
}

void Synth::Hat(double at, double volume) {
    Noise(at, 0.05, 1.0, volume * 0.35, 0.001, 8.0);
}

std::vector<float> Synth::Finish(float peak) {
    float max = 0;
    for (float s : samples_) max = std::max(max, std::fabs(s));
    // A silent track is returned as it is, which avoids dividing by zero. Otherwise a mix peaking
    // at 1.6 with a target of 0.8 is halved.
    if (max > 1e-6f) {
        const float k = peak / max;
        for (float& s : samples_) s *= k;
    }
    return samples_;
}

}  // namespace soundgen

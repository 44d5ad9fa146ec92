#pragma once

#include <cstdint>
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Saw, Triangle };

// A mono track being built: tones and noises mixed in at times, then levelled.
class Synth {
  public:
    Synth(int sampleRate, double seconds, bool loop = false);

    // A tone gliding from one frequency to another, with a quick attack and an exponential fade.
    void Tone(double at, double duration, double startHz, double endHz, Wave wave, double volume,
              double attack = 0.005, double decay = 4.0, double vibratoHz = 0, double vibratoDepth = 0);
    // Filtered noise: brightness 0 (dull thump) to 1 (hiss).
    void Noise(double at, double duration, double brightness, double volume, double attack = 0.002,
               double decay = 6.0);
    // A short vowel-like sound at a pitch, for the fighters' voices.
    void Voice(double at, double duration, double pitchHz, double formantHz, double volume);
    // Drum sounds for the music.
    void Kick(double at, double volume);
    void Snare(double at, double volume);
    void Hat(double at, double volume);

    // Peak-normalises to `peak` and returns the samples.
    std::vector<float> Finish(float peak = 0.89f);

    static double NoteHz(int midiNote);
    int SampleRate() const { return rate_; }

  private:
    void Add(long index, float value);
    float NextNoise();

    int rate_;
    bool loop_;
    std::vector<float> samples_;
    uint32_t noiseState_ = 0x9E3779B9u;
};

}  // namespace soundgen

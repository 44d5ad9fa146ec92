/*
 * Holds a table of recipes, one per clip name, and runs a recipe when its sound is asked for. A
 * recipe creates its own Synth, mixes tones, noises and drums into it at times in seconds, and
 * ends with Finish, which scales the mix to a chosen peak. Volumes inside a recipe therefore set
 * only the balance between its parts, while the Finish argument sets how loud the clip is beside
 * the others. Looping clips also create their Synth in loop mode, so that tails wrap to the start.
 */
#include "tools/soundgen/SoundBank.h"

#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "tools/soundgen/Synth.h"

namespace soundgen {

namespace {

constexpr int kRate = SoundBank::kSampleRate;
// Recipes do their arithmetic on note numbers, which count semitones: adding 12 is an octave up,
// adding 7 a fifth.
double Hz(int note) {
    return Synth::NoteHz(note);
}

// The recipes fill this by position, so the order of the fields matters. Bars have four beats, and
// a bar count that is a multiple of four lets the loop come back to the first chord after the last
// one.
struct MusicStyle {
    double bpm;
    int bars;
    std::array<std::array<int, 3>, 4> chords;  // one chord a bar, repeated
    std::array<int, 5> scale;                  // melody notes (pentatonic)
    Wave bassWave;
    bool eighthBass;
    bool busyDrums;
    uint32_t seed;
};

// Lays pad, bass, drums and melody over one another bar by bar in a looping track. The track is
// exactly as long as its bars: at 112 bpm a beat is about 0.536 s, a bar 2.14 s and 8 bars 17.1 s.
// Any extra length would be heard as a gap at the seam.
std::vector<float> Music(const MusicStyle& s) {
    const double beat = 60.0 / s.bpm;
    const double bar = beat * 4;
    Synth synth(kRate, bar * s.bars, true);
    uint32_t state = s.seed;
    // A linear congruential generator whose 32-bit state wraps on overflow. The high half is
    // returned because the low bits of such a generator repeat after short cycles. The tune
    // depends on the seed and on the number of draws, so one more or one fewer draw changes the
    // notes after it.
    auto next = [&state]() {
        state = state * 1664525u + 1013904223u;
        return state >> 16;
    };
    for (int b = 0; b < s.bars; ++b) {
        const auto& chord = s.chords[static_cast<size_t>(b % 4)];
        const double t0 = b * bar;
        // Pad: the chord held through the bar, soft.
        for (int n : chord) synth.Tone(t0, bar, Hz(n), Hz(n), Wave::Triangle, 0.07, 0.08, 1.2);
        // Bass on the root.
        const int steps = s.eighthBass ? 8 : 4;
        for (int i = 0; i < steps; ++i) {
            const double step = bar / steps;
            // The bass sits an octave under the chord's first note. In eighth-note style steps 3
            // and 7 move up a fifth: for a root of 57 they play 52 and the other steps 45.
            const int root = chord[0] - 12 + ((i % 4 == 3 && s.eighthBass) ? 7 : 0);
            synth.Tone(t0 + i * step, step * 0.9, Hz(root), Hz(root), s.bassWave, 0.2, 0.004, 3.0);
        }
        // Drums.
        for (int i = 0; i < 4; ++i) {
            const double t = t0 + i * beat;
            // Kick on beats 1 and 3, snare on 2 and 4; the busy style adds a kick on beat 4.
            if (i == 0 || i == 2 || (s.busyDrums && i == 3)) synth.Kick(t, 0.6);
            if (i == 1 || i == 3) synth.Snare(t, 0.35);
            // Two hats a beat are eighths, four are sixteenths, with the first of each beat
            // louder.
            const int hats = s.busyDrums ? 4 : 2;
            for (int h = 0; h < hats; ++h) synth.Hat(t + h * beat / hats, h == 0 ? 0.3 : 0.2);
        }
        // Melody: eighth notes from the scale, near the chord, with rests; the last bar resolves.
        for (int i = 0; i < 8; ++i) {
            const double t = t0 + i * beat / 2;
            // The second half of the last bar is one two-beat note, the chord's root an octave up.
            // The remaining eighths are skipped so that nothing plays over it.
            if (b == s.bars - 1 && i >= 4) {
                if (i == 4)
                    synth.Tone(t, beat * 2, Hz(chord[0] + 12), Hz(chord[0] + 12), Wave::Square, 0.08, 0.01,
                               2.0);
                continue;
            }
            // About one eighth in four is a rest. A rest uses one draw and a played note two.
            if (next() % 4 == 0) continue;
            const int note = s.scale[next() % s.scale.size()] + 12;
            synth.Tone(t, beat * 0.45, Hz(note), Hz(note), Wave::Square, 0.075, 0.005, 3.0, 5.5, 0.004);
        }
    }
    return synth.Finish(0.8f);
}

// Notes start `step` apart and sound for `hold`, so they overlap when hold is longer. Five notes
// at step 0.11 and hold 0.5 give a 1.1 s track: the last starts at 0.44 and ends at 0.94, leaving
// a short silence.
std::vector<float> Arpeggio(const std::vector<int>& notes, double step, double hold, Wave wave,
                            double volume) {
    Synth s(kRate, step * static_cast<double>(notes.size()) + hold + 0.05);
    for (size_t i = 0; i < notes.size(); ++i)
        s.Tone(static_cast<double>(i) * step, hold, Hz(notes[i]), Hz(notes[i]), wave, volume, 0.004, 3.0);
    return s.Finish();
}

// Each level multiplies the pitch by 0.93 and the formant by 0.96. A melee voice goes from 210 and
// 800 Hz at level 0 to about 109 and 554 Hz at level 9.
std::vector<float> Voice(int level, bool ranged) {
    // Higher kinds sound bigger: lower pitch, darker vowel; ranged fighters a little brighter.
    const double pitch = (ranged ? 260.0 : 210.0) * std::pow(0.93, level);
    const double formant = (ranged ? 1100.0 : 800.0) * std::pow(0.96, level);
    Synth s(kRate, 0.34);
    s.Voice(0, 0.3, pitch, formant, 0.8);
    return s.Finish(0.8f);
}

// A rising sweep with a puff of bright noise, then four chimes three semitones apart. The variant
// raises both parts: the sweep starts at 420 Hz for 0 and at 571 Hz for 3, and the chimes go up a
// semitone each time.
std::vector<float> MergeSound(int variant) {
    Synth s(kRate, 0.7);
    const double base = 420.0 * (1.0 + 0.12 * variant);
    s.Tone(0, 0.35, base, base * 2.4, Wave::Triangle, 0.5, 0.01, 1.5);
    s.Noise(0, 0.25, 0.7, 0.12, 0.05, 3.0);
    for (int i = 0; i < 4; ++i)
        s.Tone(0.25 + i * 0.06, 0.3, Hz(84 + 3 * i + variant), Hz(84 + 3 * i + variant), Wave::Sine, 0.25,
               0.002, 5.0);
    return s.Finish();
}

// Built on the first call and kept for the life of the program. Only the functions are stored, so
// no sound is synthesised until its recipe is run. The map keeps the names sorted, and registering
// a name twice would replace the earlier recipe.
const std::map<std::string, std::function<SoundBank::Sound()>>& Recipes() {
    static const std::map<std::string, std::function<SoundBank::Sound()>> recipes = [] {
        std::map<std::string, std::function<SoundBank::Sound()>> r;
        auto once = [&r](const std::string& name, std::function<std::vector<float>()> make) {
            // The stored lambda copies name and make, because it is called long after these
            // arguments are gone.
            r[name] = [name, make] { return SoundBank::Sound{name, false, make()}; };
        };
        auto loop = [&r](const std::string& name, std::function<std::vector<float>()> make) {
            r[name] = [name, make] { return SoundBank::Sound{name, true, make()}; };
        };
        // Music: the home screen and the running stage share the first track; the arena has its own.
        loop("bgMusic_0", [] {
            return Music({112,
                          8,
                          {{{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}},
                          {60, 62, 64, 67, 69},
                          Wave::Triangle,
                          false,
                          false,
                          7});
        });
        loop("bgMusic_1", [] {
            return Music({136,
                          8,
                          {{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}}},
                          {57, 60, 62, 64, 67},
                          Wave::Saw,
                          true,
                          true,
                          11});
        });
        once("sfxButtonUI", [] {
            Synth s(kRate, 0.09);
            s.Tone(0, 0.07, 900, 1400, Wave::Sine, 0.8, 0.001, 5.0);
            s.Noise(0, 0.012, 1.0, 0.15, 0.0005, 4.0);
            return s.Finish(0.7f);
        });
        once("sfxWin", [] { return Arpeggio({72, 76, 79, 84, 88}, 0.11, 0.5, Wave::Square, 0.3); });
        once("sfxBattleWin", [] {
            Synth s(kRate, 1.5);
            // Three quick notes a fourth apart, 67, 72 and 77, lead into the chord and snare at
            // 0.4 s.
            for (int i = 0; i < 3; ++i)
                s.Tone(i * 0.12, 0.14, Hz(67 + 5 * i), Hz(67 + 5 * i), Wave::Square, 0.3, 0.003, 2.0);
            for (int n : {72, 76, 79, 84})
                s.Tone(0.4, 1.0, Hz(n), Hz(n), Wave::Saw, 0.15, 0.02, 2.0, 5.0, 0.005);
            s.Snare(0.4, 0.4);
            return s.Finish();
        });
        once("sfxLose", [] {
            Synth s(kRate, 1.4);
            const int notes[] = {67, 66, 65, 62};
            // The last note differs: it is held longer, slides down about a semitone (a factor of
            // 0.94) and wavers. A vibrato rate of 0 leaves the others steady.
            for (int i = 0; i < 4; ++i)
                s.Tone(i * 0.28, i == 3 ? 0.8 : 0.3, Hz(notes[i]), Hz(notes[i]) * (i == 3 ? 0.94 : 1.0),
                       Wave::Triangle, 0.5, 0.01, 1.5, i == 3 ? 5.0 : 0, 0.01);
            return s.Finish();
        });
        once("sfxCoinFly", [] {
            Synth s(kRate, 0.4);
            s.Tone(0, 0.08, Hz(83), Hz(83), Wave::Square, 0.3, 0.001, 1.0);
            s.Tone(0.07, 0.3, Hz(88), Hz(88), Wave::Square, 0.3, 0.001, 4.0);
            return s.Finish(0.75f);
        });
        once("sfxBuyUnit", [] {
            Synth s(kRate, 0.35);
            s.Tone(0, 0.08, 300, 700, Wave::Sine, 0.6, 0.002, 2.0);
            s.Tone(0.08, 0.25, Hz(81), Hz(81), Wave::Triangle, 0.4, 0.002, 4.0);
            return s.Finish();
        });
        once("sfxMergeUnit", [] { return MergeSound(0); });
        // The numbered clips use variants 1 to 3, since variant 0 is the plain merge sound above.
        for (int i = 0; i < 3; ++i)
            once("sfxMergeUnits_" + std::to_string(i), [i] { return MergeSound(i + 1); });
        loop("sfxrun", [] {
            // Four quick footsteps a loop.
            Synth s(kRate, 0.8, true);
            // Steps fall every 0.2 s of a 0.8 s loop, so the gap from the last one to the restart
            // equals the others.
            for (int i = 0; i < 4; ++i) {
                s.Noise(i * 0.2, 0.07, 0.35, 0.6, 0.002, 6.0);
                s.Tone(i * 0.2, 0.06, 120, 80, Wave::Sine, 0.35, 0.002, 5.0);
            }
            return s.Finish(0.6f);
        });
        once("sfxFight", [] {
            Synth s(kRate, 0.8);
            s.Kick(0, 0.9);
            s.Snare(0.0, 0.5);
            for (int n : {57, 64, 69}) s.Tone(0.02, 0.6, Hz(n), Hz(n), Wave::Saw, 0.2, 0.01, 2.5, 6.0, 0.006);
            return s.Finish();
        });
        once("sfxReady", [] { return Arpeggio({67, 72, 79}, 0.09, 0.25, Wave::Triangle, 0.5); });
        loop("sfxLuckySpin", [] {
            // Ticks of the wheel passing its pegs.
            Synth s(kRate, 0.5, true);
            // Dividing the loop length by the tick count keeps the ticking even across the seam.
            for (int i = 0; i < 6; ++i)
                s.Tone(i * (0.5 / 6), 0.03, 2200, 1800, Wave::Square, 0.4, 0.0005, 6.0);
            return s.Finish(0.55f);
        });
        once("sfxAttackRange", [] {
            Synth s(kRate, 0.25);
            s.Tone(0, 0.2, 1400, 300, Wave::Square, 0.35, 0.001, 3.0);
            s.Noise(0.02, 0.12, 0.5, 0.3, 0.002, 5.0);
            return s.Finish(0.75f);
        });
        once("sfxAttackMelee", [] {
            Synth s(kRate, 0.22);
            s.Noise(0, 0.12, 0.55, 0.7, 0.001, 5.0);
            s.Tone(0, 0.15, 180, 60, Wave::Sine, 0.8, 0.001, 4.0);
            return s.Finish(0.8f);
        });
        for (int i = 0; i < 10; ++i) {
            once("sfxMeleeUnits_" + std::to_string(i), [i] { return Voice(i, false); });
            once("sfxRangeUnits_" + std::to_string(i), [i] { return Voice(i, true); });
        }
        once("open_box", [] {
            Synth s(kRate, 0.9);
            s.Tone(0, 0.18, 140, 220, Wave::Saw, 0.25, 0.02, 1.0, 18.0, 0.05);  // the lid's creak
            // The chimes begin as the creak dies away and climb four semitones at a time, from 79
            // to 95.
            for (int i = 0; i < 5; ++i)
                s.Tone(0.2 + i * 0.07, 0.4, Hz(79 + 4 * i), Hz(79 + 4 * i), Wave::Sine, 0.3, 0.002, 4.0);
            return s.Finish();
        });
        once("claim_key", [] {
            Synth s(kRate, 0.6);
            for (int i = 0; i < 3; ++i)
                s.Tone(i * 0.06, 0.45, Hz(88 + 2 * i), Hz(88 + 2 * i), Wave::Sine, 0.35, 0.001, 4.0);
            // An octave above the first note, quiet, to add sparkle over the whole clip.
            s.Tone(0, 0.5, Hz(100), Hz(100), Wave::Sine, 0.12, 0.001, 5.0);
            return s.Finish(0.75f);
        });
        once("sfxJump", [] {
            Synth s(kRate, 0.45);
            s.Tone(0, 0.4, 180, 620, Wave::Sine, 0.7, 0.005, 2.0, 14.0, 0.06);
            return s.Finish(0.8f);
        });
        once("addUnit", [] {
            Synth s(kRate, 0.22);
            s.Tone(0, 0.12, 400, 900, Wave::Sine, 0.7, 0.002, 2.0);
            s.Tone(0.08, 0.12, 700, 1300, Wave::Sine, 0.4, 0.002, 3.0);
            return s.Finish(0.75f);
        });
        once("death", [] {
            Synth s(kRate, 0.45);
            s.Noise(0, 0.35, 0.3, 0.6, 0.005, 4.0);
            s.Tone(0, 0.3, 500, 120, Wave::Triangle, 0.4, 0.003, 3.0);
            return s.Finish(0.8f);
        });
        return r;
    }();
    return recipes;
}

}  // namespace

// Sorted by name, as the map is, and cheap, since no recipe runs.
std::vector<std::string> SoundBank::Names() {
    std::vector<std::string> names;
    for (const auto& [name, make] : Recipes()) names.push_back(name);
    return names;
}

// Synthesises afresh on each call and keeps no cache. An unknown name comes back with its name, no
// loop flag and no samples.
SoundBank::Sound SoundBank::Make(const std::string& name) {
    auto it = Recipes().find(name);
    if (it == Recipes().end()) return Sound{name, false, {}};
    return it->second();
}

}  // namespace soundgen

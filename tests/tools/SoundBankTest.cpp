/*
 * Checks the generated sounds and the WAV encoding by their numbers, without playing anything. The
 * first test makes each expected clip and measures its length, peak and energy, the second
 * compares sample vectors for equality and difference, and the third reads an encoded file back
 * byte by byte. Nothing is written to disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/soundgen/SoundBank.h"
#include "tools/soundgen/WavFile.h"

namespace {

using soundgen::SoundBank;

// The clip names the sound configuration refers to; the loops are the ones played on a looping source.
TEST(SoundBankTest, EveryClipOfTheGameIsMadeAndAudible) {
    std::vector<std::pair<std::string, bool>> expected{
        {"bgMusic_0", true},     {"bgMusic_1", true},       {"sfxButtonUI", false},    {"sfxWin", false},
        {"sfxBattleWin", false}, {"sfxLose", false},        {"sfxCoinFly", false},     {"sfxBuyUnit", false},
        {"sfxMergeUnit", false}, {"sfxrun", true},          {"sfxFight", false},       {"sfxReady", false},
        {"sfxLuckySpin", true},  {"sfxAttackRange", false}, {"sfxAttackMelee", false}, {"open_box", false},
        {"claim_key", false},    {"sfxJump", false},        {"addUnit", false},        {"death", false},
    };
    for (int i = 0; i < 3; ++i) expected.push_back({"sfxMergeUnits_" + std::to_string(i), false});
    for (int i = 0; i < 10; ++i) {
        expected.push_back({"sfxMeleeUnits_" + std::to_string(i), false});
        expected.push_back({"sfxRangeUnits_" + std::to_string(i), false});
    }
    // The list holds 20 fixed names, 3 merge sounds and 20 fighter voices, 43 in all. Equal sizes
    // plus finding each expected name also rule out extra clips in the bank.
    const auto names = SoundBank::Names();
    EXPECT_EQ(names.size(), expected.size());
    for (const auto& [name, loop] : expected) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        const auto sound = SoundBank::Make(name);
        EXPECT_EQ(sound.loop, loop) << name;
        const double seconds = static_cast<double>(sound.samples.size()) / SoundBank::kSampleRate;
        // Wide limits: the shortest recipe is the 0.09 s button click, the longest the 112 bpm
        // track, 8 bars or about 17 s.
        EXPECT_GT(seconds, 0.05) << name;
        EXPECT_LT(seconds, 30.0) << name;
        float peak = 0;
        double energy = 0;
        for (float s : sound.samples) {
            // Checked before the peak, because std::max would pass over a NaN and leave the peak
            // looking normal.
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::fabs(s));
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GT(peak, 0.3f) << name << " is nearly silent";
        // Root mean square level: a lone spike could meet the peak check while the rest of the
        // clip is silent.
        EXPECT_GT(std::sqrt(energy / static_cast<double>(sound.samples.size())), 0.01) << name;
    }
}

// Repeated calls agree because each Make starts a new Synth with the same noise state, and the
// music restarts from its own seed. The fighter voices differ by pitch: melee level 0 starts from
// 210 Hz, level 9 from about 109 Hz.
TEST(SoundBankTest, SoundsAreTheSameOnEveryBuildAndDistinct) {
    EXPECT_EQ(SoundBank::Make("bgMusic_1").samples, SoundBank::Make("bgMusic_1").samples);
    EXPECT_EQ(SoundBank::Make("death").samples, SoundBank::Make("death").samples);
    // Each level has its own voice.
    EXPECT_NE(SoundBank::Make("sfxMeleeUnits_0").samples, SoundBank::Make("sfxMeleeUnits_9").samples);
    EXPECT_NE(SoundBank::Make("sfxMeleeUnits_3").samples, SoundBank::Make("sfxRangeUnits_3").samples);
    EXPECT_TRUE(SoundBank::Make("no such sound").samples.empty());
}

TEST(SoundBankTest, WavHeaderAndSamplesAreWhatPlayersRead) {
    const std::vector<float> samples{0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 3.0f, std::nanf("")};
    const auto bytes = soundgen::WavFile::Encode(samples, 22050);
    // Stops here on a wrong size, since the reads below index the bytes directly. Seven samples
    // make 44 + 14 = 58 bytes.
    ASSERT_EQ(bytes.size(), 44u + samples.size() * 2);
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
               static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
    };
    // The bytes combine as an int, and the cast to int16_t brings back the sign of negative
    // samples.
    auto i16 = [&](size_t at) { return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8); };
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(i16(20), 1);  // PCM
    EXPECT_EQ(i16(22), 1);  // mono
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(u32(28), 44100u);  // bytes a second
    EXPECT_EQ(i16(34), 16);
    EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
    EXPECT_EQ(u32(40), samples.size() * 2);
    // 0.5 * 32767 is 16383.5, which rounds away from zero to 16384. Full scale is symmetric, so -1
    // gives -32767 and not -32768.
    const std::vector<int16_t> expected{0,      16384, -16384, 32767,
                                        -32767, 32767, 0};  // loud clipped, NaN silent
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(i16(44 + 2 * i), expected[i]) << i;
}

}  // namespace

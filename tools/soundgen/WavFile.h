#pragma once

#include <string>
#include <vector>

namespace soundgen {

// 16-bit PCM mono WAV, the format SDL2_mixer reads everywhere.
class WavFile {
  public:
    // Samples in [-1, 1]; louder ones are clipped. False when the file could not be written.
    static bool Write(const std::string& path, const std::vector<float>& samples, int sampleRate);
    // The bytes of the file, for tests and for Write.
    static std::vector<unsigned char> Encode(const std::vector<float>& samples, int sampleRate);
};

}  // namespace soundgen

/*
 * Turns float samples into a 16-bit mono PCM WAV file, in memory with Encode or on disk with
 * Write, which encodes first. Encode allocates the whole file, then a Writer fills the 44-byte
 * header and the samples strictly in order, so the sequence of calls is the file layout.
 */
#include "tools/soundgen/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace soundgen {

namespace {
// Writes little-endian fields into a buffer sized up front.
class Writer {
  public:
    explicit Writer(std::vector<unsigned char>& out) : out_(out) {}
    void U16(uint16_t v) {
        out_[at_++] = static_cast<unsigned char>(v & 0xFF);
        out_[at_++] = static_cast<unsigned char>(v >> 8);
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<unsigned char>((v >> (8 * i)) & 0xFF);
    }
    // Copies exactly four characters without a terminator, hence the space in "fmt ".
    void Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) out_[at_++] = static_cast<unsigned char>(tag[i]);
    }

  private:
    std::vector<unsigned char>& out_;
    size_t at_ = 0;
};
}  // namespace

std::vector<unsigned char> WavFile::Encode(const std::vector<float>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<unsigned char> out(44 + static_cast<size_t>(dataBytes));
    Writer w(out);
    w.Tag("RIFF");
    // Counts everything after this field: the total size less 8 bytes.
    w.U32(36 + dataBytes);
    w.Tag("WAVE");
    w.Tag("fmt ");
    w.U32(16);
    w.U16(1);  // PCM
    w.U16(1);  // mono
    w.U32(static_cast<uint32_t>(sampleRate));
    // Bytes a second: two per sample, on one channel.
    w.U32(static_cast<uint32_t>(sampleRate) * 2);
    w.U16(2);
    w.U16(16);
    w.Tag("data");
    w.U32(dataBytes);
    for (float s : samples) {
        // NaN and infinities become silence, since a NaN would pass through the clamp and has no
        // defined rounding.
        const float c = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        // Going through int16_t keeps the two's complement bits of negative values.
        w.U16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

bool WavFile::Write(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    const std::vector<unsigned char> bytes = Encode(samples, sampleRate);
    // Written beside the target and renamed, so an interrupted build never leaves half a file.
    const std::string temp = path + ".part";
    {
        // The block closes the stream, which flushes it, before the rename.
        std::ofstream f(temp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!f) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

}  // namespace soundgen

// Writes every sound of the game as WAV files into the folder given on the command line.
#include <filesystem>
#include <iostream>

#include "tools/soundgen/SoundBank.h"
#include "tools/soundgen/WavFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: mb-soundgen OUTPUT_DIR\n";
        return 2;
    }
    const std::filesystem::path dir(argv[1]);
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::cerr << "Cannot create " << dir << ": " << ec.message() << "\n";
        return 1;
    }
    for (const std::string& name : soundgen::SoundBank::Names()) {
        const auto sound = soundgen::SoundBank::Make(name);
        const auto path = (dir / (name + ".wav")).string();
        if (!soundgen::WavFile::Write(path, sound.samples, soundgen::SoundBank::kSampleRate)) {
            std::cerr << "Cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}

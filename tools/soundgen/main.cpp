// Writes every sound of the game as WAV files into the folder given on the command line.
#include <filesystem>
#include <fstream>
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
    // The clip list the engine registers: name, length in seconds and file, one clip a line.
    std::string list = "[\n";
    bool first = true;
    for (const std::string& name : soundgen::SoundBank::Names()) {
        const auto sound = soundgen::SoundBank::Make(name);
        const auto path = (dir / (name + ".wav")).string();
        if (!soundgen::WavFile::Write(path, sound.samples, soundgen::SoundBank::kSampleRate)) {
            std::cerr << "Cannot write " << path << "\n";
            return 1;
        }
        const double seconds = static_cast<double>(sound.samples.size()) / soundgen::SoundBank::kSampleRate;
        list += std::string(first ? "" : ",\n") + "  {\"name\": \"" + name +
                "\", \"length\": " + std::to_string(seconds) + ", \"file\": \"sounds/" + name + ".wav\"}";
        first = false;
    }
    list += "\n]\n";
    std::ofstream out(dir / "clips.json", std::ios::trunc);
    out << list;
    if (!out) {
        std::cerr << "Cannot write " << (dir / "clips.json") << "\n";
        return 1;
    }
    return 0;
}

#pragma once

#include <string>
#include <vector>

namespace soundgen {

// Every sound of the game by the clip name the sound configuration refers to (the file is the name
// with ".wav"), made from tones and noises only.
class SoundBank {
  public:
    struct Sound {
        std::string name;
        bool loop = false;  // plays seamlessly end to start
        std::vector<float> samples;
    };
    static constexpr int kSampleRate = 22050;

    static std::vector<std::string> Names();
    // Makes one sound; empty samples for an unknown name.
    static Sound Make(const std::string& name);
};

}  // namespace soundgen

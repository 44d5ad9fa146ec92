#pragma once

#include <string>

namespace engine {

// A sound by name: its length decides when a play of it ends; the file (under assets/) is what a
// backend that makes sound loads.
class AudioClip {
  public:
    AudioClip(std::string name, float length, std::string file = {})
        : name_(std::move(name)), length_(length), file_(std::move(file)) {}

    const std::string& GetName() const { return name_; }
    float GetLength() const { return length_; }
    const std::string& GetFile() const { return file_; }

  private:
    std::string name_;
    float length_;
    std::string file_;
};

}  // namespace engine

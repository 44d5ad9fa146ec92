#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

// Reads a picture file (PNG and what else SDL2_image knows) into plain 0xAARRGGBB pixels, row by row
// from the top. Used for checking screenshots without pulling SDL into the caller.
class SdlImageFile {
  public:
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<uint32_t> argb;
    };
    static bool Read(const std::string& path, Pixels& out, std::string& error);
};

}  // namespace engine::sdl

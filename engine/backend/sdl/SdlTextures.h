#pragma once

#include <SDL.h>

#include <map>
#include <string>

namespace engine::sdl {

// Textures for raw images, by name. The game ships no picture files: each name gets a small
// repeating pattern drawn here, white on clear so the image's colour tints it:
//   "stripe"  diagonal stripes     "check"  checker board     "dot"  polka dots
//   anything else                  soft diagonal stripes
class SdlTextures {
  public:
    SdlTextures() = default;
    ~SdlTextures();
    SdlTextures(const SdlTextures&) = delete;
    SdlTextures& operator=(const SdlTextures&) = delete;

    void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    SDL_Texture* Get(const std::string& name);
    void Clear();

  private:
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, SDL_Texture*> textures_;
};

}  // namespace engine::sdl

#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace engine::sdl {

// Text through SDL2_ttf: one font face per style and pixel size, and a cache of rendered strings
// (white, tinted when drawn) that forgets what has not been drawn for a while, since counters change
// their text every frame.
class SdlText {
  public:
    SdlText() = default;
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // Checks both font files and starts SDL2_ttf. False with a readable error when a file is missing.
    bool Open(SDL_Renderer* renderer, const std::string& regularPath, const std::string& boldPath,
              std::string& error);
    void Close();

    struct Rendered {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };
    // The string at the given pixel size, white; with outline > 0 the glyphs grown by that many
    // pixels, for the dark rim drawn behind a label. The texture lives until EndFrame forgets it.
    Rendered Get(const std::string& text, int pixelSize, bool bold, int outline = 0);
    // The size the string would take, without rendering it.
    bool Measure(const std::string& text, int pixelSize, bool bold, int& width, int& height);
    // Height of one line of the face at this pixel size.
    int LineHeight(int pixelSize, bool bold);

    // Call once a frame: drops strings unused for a few seconds.
    void EndFrame();

    static int QuantizeSize(float pixels);

  private:
    TTF_Font* Font(int pixelSize, bool bold, int outline);

    struct Entry {
        Rendered rendered;
        long lastUsed = 0;
    };
    SDL_Renderer* renderer_ = nullptr;
    std::string regularPath_;
    std::string boldPath_;
    bool ttfStarted_ = false;
    long frame_ = 0;
    std::map<std::tuple<bool, int, int>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, bool, int>, Entry> cache_;
};

}  // namespace engine::sdl

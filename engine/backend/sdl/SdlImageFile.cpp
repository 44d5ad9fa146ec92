/*
 * Loads a picture through SDL2_image, converts it to one 32-bit format and copies it into a
 * tightly packed array, so callers need not care how the file stored its colours.
 */
#include "engine/backend/sdl/SdlImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine::sdl {

bool SdlImageFile::Read(const std::string& path, Pixels& out, std::string& error) {
    // Emptied first, so a failed read leaves no pixels of an earlier picture.
    out = {};
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "The picture " + path + " could not be read: " + IMG_GetError();
        return false;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = std::string("The picture could not be converted: ") + SDL_GetError();
        return false;
    }
    out.width = argb->w;
    out.height = argb->h;
    out.argb.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    for (int y = 0; y < argb->h; ++y) {
        // Rows are stepped by pitch, in bytes, because a surface may pad its rows beyond width *
        // 4.
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            out.argb[static_cast<size_t>(y) * static_cast<size_t>(argb->w) + static_cast<size_t>(x)] = row[x];
    }
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace engine::sdl

/*
 * Makes small repeating patterns in code instead of loading files: a name picks checks, dots or
 * stripes by the words in it, and the texture is built on first request and kept until Clear.
 * Texels are white with varying alpha, so the tint given when drawing sets the colour.
 */
#include "engine/backend/sdl/SdlTextures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

namespace engine::sdl {

namespace {
constexpr int kSize = 64;

// Alpha of the pattern at a texel; the colour is white.
float PatternAlpha(const std::string& name, int x, int y) {
    // Squares of 16 texels: (0, 0) is strong, (16, 0) faint. This test comes first, so it wins
    // over the other words.
    if (name.find("check") != std::string::npos) return ((x / 16) + (y / 16)) % 2 == 0 ? 0.9f : 0.25f;
    if (name.find("dot") != std::string::npos) {
        // Distance from the middle of a 32-texel cell; two cells fit the 64-texel tile, so dots
        // meet its edges evenly.
        const float dx = static_cast<float>(x % 32) - 15.5f, dy = static_cast<float>(y % 32) - 15.5f;
        return std::sqrt(dx * dx + dy * dy) < 8 ? 0.9f : 0.15f;
    }
    const bool bold = name.find("stripe") != std::string::npos;
    const int band = (x + y) % 32;  // repeats across the tile's edges
    if (bold) return band < 16 ? 0.9f : 0.2f;
    return band < 16 ? 0.5f : 0.3f;
}
}  // namespace

SdlTextures::~SdlTextures() {
    Clear();
}

// Must run before the renderer is destroyed, which would free these textures itself.
void SdlTextures::Clear() {
    for (auto& [name, texture] : textures_)
        if (texture) SDL_DestroyTexture(texture);
    textures_.clear();
}

SDL_Texture* SdlTextures::Get(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    SDL_Texture* texture = nullptr;
    if (renderer_) {
        // Lowered so that capitals in the name do not matter to the pattern.
        std::string lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::vector<Uint32> pixels(kSize * kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const auto a = static_cast<Uint32>(std::lround(PatternAlpha(lower, x, y) * 255));
                // Alpha goes in the top byte: 0.2 becomes 51, giving 0x33FFFFFF.
                pixels[static_cast<size_t>(y * kSize + x)] = (a << 24) | 0x00FFFFFFu;
            }
        texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSize, kSize);
        if (texture) {
            SDL_UpdateTexture(texture, nullptr, pixels.data(), kSize * 4);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        }
    }
    // Null is kept as well, so a failed name stays without a texture until Clear.
    textures_[name] = texture;
    return texture;
}

}  // namespace engine::sdl

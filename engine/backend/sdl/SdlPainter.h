#pragma once

#include <SDL.h>

#include <vector>

#include "engine/math/Color.h"
#include "engine/render/DrawCommand.h"

namespace engine::sdl {

class SdlText;
class SdlTextures;

// Paints screen primitives with SDL's renderer: convex polygons and discs as triangles, text as
// textures from SdlText. Takes the engine's bottom-left screen origin and flips it for SDL.
// Triangles of consecutive primitives on the same texture (or none) go to the renderer in one
// geometry call; anything else drawn in between ends the run first, so the painter's order holds.
// Every public call has drawn all it was given when it returns.
class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, SdlText* text, SdlTextures* textures = nullptr)
        : renderer_(renderer), text_(text), textures_(textures) {}

    void SetOutputSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Clears to a soft vertical gradient of the camera's background colour (lighter towards the top).
    void Clear(Color background);
    void Paint(const std::vector<DrawCommand>& commands);
    void Paint(const DrawCommand& command);

    void FillPolygon(const std::vector<Vector2>& points, Color color);
    void FillCircle(Vector2 center, float radius, Color color);
    void FillGradientRect(float x, float y, float w, float h, Color bottom, Color top);
    // Text centred on a point; outline is drawn as a rim round the glyphs when not clear.
    void DrawText(const std::string& text, Vector2 center, float pixelSize, bool bold, Color color,
                  Color outline, float angle = 0);
    // A texture over a quad (bottom-left, bottom-right, top-right, top-left), repeated as the texture
    // rectangle asks: each whole repeat is its own piece, so no renderer needs wrapping textures.
    void DrawTiled(const std::vector<Vector2>& corners, const std::string& texture, Rect uv, Color tint);

    SDL_Renderer* Renderer() const { return renderer_; }
    SdlText* Text() const { return text_; }
    static SDL_Color ToSdl(Color c);

private:
    void AddPolygon(const Vector2* points, size_t count, Color color);
    void AddCircle(Vector2 center, float radius, Color color);
    void AddTiled(const Vector2* corners, size_t count, const std::string& texture, Rect uv, Color tint);
    void AddCommand(const DrawCommand& command);
    // Starts (or goes on with) the run of triangles on this texture.
    void UseTexture(SDL_Texture* texture);
    void Flush();

    SDL_FPoint Flip(Vector2 p) const { return {p.x, static_cast<float>(height_) - p.y}; }

    SDL_Renderer* renderer_;
    SdlText* text_;
    SdlTextures* textures_;
    int width_ = 0;
    int height_ = 0;
    std::vector<SDL_Vertex> vertices_;  // the run not yet handed to the renderer
    SDL_Texture* runTexture_ = nullptr;
    std::vector<float> us_;
    std::vector<float> vs_;
};

}  // namespace engine::sdl

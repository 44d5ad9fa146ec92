/*
 * Turns draw commands into coloured triangles and collects them in one vertex list, which goes to
 * SDL when the texture changes, when text is drawn or when a public call ends. The Add methods
 * only collect; the Fill, Draw and Paint methods also flush. Text bypasses the list and is copied
 * straight from cached textures. Positions are flipped as vertices are made, so the output size
 * has to be set before anything is painted.
 */
#include "engine/backend/sdl/SdlPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/math/Mathf.h"

namespace engine::sdl {

namespace {
// Clamps before scaling, since a value outside 0 to 1 would wrap in a Uint8; 0.5 gives 127.5 and
// rounds to 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
}  // namespace

SDL_Color SdlPainter::ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// The background's alpha is ignored: the frame is cleared opaque. Blending is switched on again
// before the gradient and stays on, because untextured geometry uses the renderer's blend mode and
// translucent shapes drawn later depend on it.
void SdlPainter::Clear(Color background) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_Color c = ToSdl(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Each channel moves 28% of the way to white: 0.2 becomes 0.2 + 0.8 * 0.28 = 0.424.
    Color top{background.r + (1 - background.r) * 0.28f, background.g + (1 - background.g) * 0.28f,
              background.b + (1 - background.b) * 0.28f, 1};
    Color bottom{background.r, background.g, background.b, 1};
    FillGradientRect(0, 0, static_cast<float>(width_), static_cast<float>(height_), bottom, top);
}

// Flushes once after the whole list, so neighbouring shapes on the same texture share a geometry
// call.
void SdlPainter::Paint(const std::vector<DrawCommand>& commands) {
    for (const DrawCommand& c : commands) AddCommand(c);
    Flush();
}

void SdlPainter::Paint(const DrawCommand& c) {
    AddCommand(c);
    Flush();
}

void SdlPainter::AddCommand(const DrawCommand& c) {
    switch (c.kind) {
        case DrawKind::Polygon:
            AddPolygon(c.points.data(), c.points.size(), c.color);
            break;
        case DrawKind::Circle:
            AddCircle(c.center, c.size, c.color);
            break;
        case DrawKind::Text:
            DrawText(c.text, c.center, c.size, c.bold, c.color, c.outline, c.angle);
            break;
        case DrawKind::Image:
            AddTiled(c.points.data(), c.points.size(), c.text, c.uv, c.color);
            break;
    }
}

void SdlPainter::UseTexture(SDL_Texture* texture) {
    // The flush comes before the switch because Flush draws with runTexture_; the other way round,
    // the waiting triangles would get the new texture.
    if (texture != runTexture_) Flush();
    runTexture_ = texture;
}

void SdlPainter::Flush() {
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer_, runTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           nullptr, 0);
    vertices_.clear();
}

void SdlPainter::FillPolygon(const std::vector<Vector2>& points, Color color) {
    AddPolygon(points.data(), points.size(), color);
    Flush();
}

// Makes count - 2 triangles, so 5 points give 3 triangles and 9 vertices. Fewer than 3 points or a
// fully clear colour add nothing.
void SdlPainter::AddPolygon(const Vector2* points, size_t count, Color color) {
    if (count < 3 || color.a <= 0) return;
    UseTexture(nullptr);
    const SDL_Color col = ToSdl(color);
    // A fan from the first point: the polygons handed in are convex.
    const SDL_FPoint first = Flip(points[0]);
    SDL_FPoint prev = Flip(points[1]);
    for (size_t i = 1; i + 1 < count; ++i) {
        const SDL_FPoint next = Flip(points[i + 1]);
        vertices_.push_back(SDL_Vertex{first, col, SDL_FPoint{0, 0}});
        vertices_.push_back(SDL_Vertex{prev, col, SDL_FPoint{0, 0}});
        vertices_.push_back(SDL_Vertex{next, col, SDL_FPoint{0, 0}});
        prev = next;
    }
}

void SdlPainter::FillCircle(Vector2 center, float radius, Color color) {
    AddCircle(center, radius, color);
    Flush();
}

void SdlPainter::AddCircle(Vector2 center, float radius, Color color) {
    if (radius < 0.5f || color.a <= 0) return;
    UseTexture(nullptr);
    // The edge count grows with the radius within limits: radius 10 gives 8, raised to 12; radius
    // 50 gives 40; radius 100 gives 80, cut to 64.
    const int segments = std::clamp(static_cast<int>(radius * 0.8f), 12, 64);
    const SDL_Color col = ToSdl(color);
    const SDL_FPoint c = Flip(center);
    SDL_FPoint prev{c.x + radius, c.y};
    for (int i = 1; i <= segments; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * Mathf::PI;
        // The centre is already flipped, so the sine is subtracted to go up the screen.
        const SDL_FPoint next{c.x + std::cos(a) * radius, c.y - std::sin(a) * radius};
        vertices_.push_back(SDL_Vertex{c, col, SDL_FPoint{0, 0}});
        vertices_.push_back(SDL_Vertex{prev, col, SDL_FPoint{0, 0}});
        vertices_.push_back(SDL_Vertex{next, col, SDL_FPoint{0, 0}});
        prev = next;
    }
}

void SdlPainter::FillGradientRect(float x, float y, float w, float h, Color bottom, Color top) {
    if (w <= 0 || h <= 0) return;
    const SDL_Color b = ToSdl(bottom);
    const SDL_Color t = ToSdl(top);
    const SDL_FPoint bl = Flip({x, y}), br = Flip({x + w, y}), tl = Flip({x, y + h}),
                     tr = Flip({x + w, y + h});
    UseTexture(nullptr);
    // Two triangles share the diagonal from bottom left to top right; SDL blends the corner
    // colours between them, which makes the gradient.
    vertices_.insert(vertices_.end(), {{bl, b, {0, 0}},
                                       {br, b, {0, 0}},
                                       {tr, t, {0, 0}},
                                       {bl, b, {0, 0}},
                                       {tr, t, {0, 0}},
                                       {tl, t, {0, 0}}});
    Flush();
}

void SdlPainter::DrawText(const std::string& text, Vector2 center, float pixelSize, bool bold, Color color,
                          Color outline, float angle) {
    if (!text_ || text.empty() || color.a <= 0) return;
    // The text is copied to the renderer at once, so triangles collected earlier must be drawn
    // first or they would cover it.
    Flush();
    const int size = SdlText::QuantizeSize(pixelSize);
    const SDL_FPoint c = Flip(center);
    auto blit = [&](const SdlText::Rendered& r, Color tint) {
        if (!r.texture) return;
        const SDL_Color col = ToSdl(tint);
        // The cached texture is shared by every draw of the same string, so colour and alpha are
        // set anew before each copy.
        SDL_SetTextureColorMod(r.texture, col.r, col.g, col.b);
        // The alpha fades the whole label, as the texture itself is rendered in opaque white.
        SDL_SetTextureAlphaMod(r.texture, col.a);
        // Drawn at the requested size, so a label scales smoothly between the quantised faces.
        const float k = pixelSize / static_cast<float>(size);
        const SDL_FRect dst{c.x - static_cast<float>(r.width) * k * 0.5f,
                            c.y - static_cast<float>(r.height) * k * 0.5f, static_cast<float>(r.width) * k,
                            static_cast<float>(r.height) * k};
        if (std::fabs(angle) < 0.01f)
            SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
        else  // SDL turns clockwise on its downward y axis: the same sense as counter-clockwise upward
            SDL_RenderCopyExF(renderer_, r.texture, nullptr, &dst, -angle, nullptr, SDL_FLIP_NONE);
    };
    if (outline.a > 0) {
        // The rim is a twelfth of the face size but at least one pixel: 24 gives 2, 10 gives 1. It
        // is drawn first so the glyphs lie on top, and its alpha is multiplied by the text's so
        // both fade together.
        const int rim = std::max(1, size / 12);
        blit(text_->Get(text, size, bold, rim), Color{outline.r, outline.g, outline.b, outline.a * color.a});
    }
    blit(text_->Get(text, size, bold, 0), color);
}

}  // namespace engine::sdl

namespace engine::sdl {

void SdlPainter::DrawTiled(const std::vector<Vector2>& corners, const std::string& texture, Rect uv,
                           Color tint) {
    AddTiled(corners.data(), corners.size(), texture, uv, tint);
    Flush();
}

// Splits the quad into a grid of pieces, each within one repeat of the texture, and adds two
// triangles per piece. Without a texture of that name the quad is filled with the plain tint.
void SdlPainter::AddTiled(const Vector2* corners, size_t count, const std::string& texture, Rect uv,
                          Color tint) {
    if (count != 4 || tint.a <= 0 || !textures_) return;
    SDL_Texture* tex = textures_->Get(texture);
    if (!tex) {
        AddPolygon(corners, count, tint);
        return;
    }
    // The quad is spanned by its bottom and left edges from the first corner; corners[2] is not
    // read, so the shape has to be a parallelogram.
    const Vector2 origin = corners[0], ex = corners[1] - corners[0], ey = corners[3] - corners[0];
    auto map = [&](float s, float t) { return Flip(origin + ex * s + ey * t); };
    const SDL_Color col = ToSdl(tint);
    const float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
    // A rectangle without width or height would divide by zero when the pieces are placed below.
    if (std::fabs(uv.width) < 1e-6f || std::fabs(uv.height) < 1e-6f) return;
    // Cut at whole repeats of the texture; each piece maps into one copy of it.
    auto cuts = [](float a, float b, std::vector<float>& out) {
        // Lists a, the whole numbers strictly between, then b: 0.5 to 2.25 gives 0.5, 1, 2, 2.25.
        // For a mirrored range the inner cuts are sorted downwards, so 2.25 to 0.5 gives 2.25, 2,
        // 1, 0.5.
        out.assign(1, a);
        const float lo = std::min(a, b), hi = std::max(a, b);
        for (float k = std::floor(lo) + 1; k < hi && out.size() < 64; k += 1) out.push_back(k);
        out.push_back(b);
        if (a > b) std::sort(out.begin() + 1, out.end() - 1, std::greater<float>());
    };
    // The lists are members so their memory is reused from one call to the next.
    cuts(u0, u1, us_);
    cuts(v0, v1, vs_);
    const std::vector<float>& us = us_;
    const std::vector<float>& vs = vs_;
    UseTexture(tex);
    for (size_t i = 0; i + 1 < us.size(); ++i) {
        for (size_t j = 0; j + 1 < vs.size(); ++j) {
            const float ua = us[i], ub = us[i + 1], va = vs[j], vb = vs[j + 1];
            // The repeat this piece lies in, taken from its lower end so mirrored pieces work too.
            // The small addition keeps an end such as 0.99999, meant as 1, from falling into the
            // repeat below.
            const float base_u = std::floor(std::min(ua, ub) + 1e-4f),
                        base_v = std::floor(std::min(va, vb) + 1e-4f);
            auto tex_u = [&](float u) { return u - base_u; };
            // Texture rows run downwards; texture coordinates run upwards.
            auto tex_v = [&](float v) { return 1.0f - (v - base_v); };
            // Turns texture coordinates back into fractions along the quad's edges: with 0.5 to
            // 2.25, the cut at 1 lies at 0.5 / 1.75, about 0.29. In a mirrored range both signs
            // are negative and cancel.
            const float sa = (ua - u0) / (u1 - u0), sb = (ub - u0) / (u1 - u0);
            const float ta = (va - v0) / (v1 - v0), tb = (vb - v0) / (v1 - v0);
            const SDL_Vertex q[4] = {{map(sa, ta), col, {tex_u(ua), tex_v(va)}},
                                     {map(sb, ta), col, {tex_u(ub), tex_v(va)}},
                                     {map(sb, tb), col, {tex_u(ub), tex_v(vb)}},
                                     {map(sa, tb), col, {tex_u(ua), tex_v(vb)}}};
            for (int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back(q[k]);
        }
    }
}

}  // namespace engine::sdl

#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawCommand.h"
#include "engine/render/TextMeasure.h"

namespace engine {

class Canvas;
class Image;
class RawImage;
class Text;

// Turns the UI canvases into screen primitives, bottom first: canvases in their draw order, and
// within one its graphics in tree order. Images take the shape their sprite's name asks for (see
// SpriteLook) and their fill; colours carry the canvas groups' alpha; text is wrapped to its
// rectangle and aligned, one command per styled stretch; raw images keep their texture rectangle
// for the backend to tile.
class CanvasRenderList {
public:
    explicit CanvasRenderList(const TextMeasure* measure = nullptr) : measure_(measure) {}
    void SetMeasure(const TextMeasure* measure) { measure_ = measure; }

    // Every enabled root canvas of the world.
    void Build();
    void Build(const std::vector<Canvas*>& canvasesInDrawOrder);
    const std::vector<DrawCommand>& Commands() const { return commands_; }

private:
    using Corners = std::array<Vector2, 4>;  // bottom-left, bottom-right, top-right, top-left
    void AddImage(const Image& image, const Corners& corners, float alpha);
    void AddRawImage(const RawImage& image, const Corners& corners, float alpha);
    void AddText(const Text& text, const Corners& corners, float alpha);
    void AddShape(const std::vector<Vector2>& unitOutline, const Corners& corners, Color color);
    void AddFilledShape(const Image& image, const std::vector<Vector2>& unitOutline, bool elliptic,
                        const Corners& corners, Color color);

    const TextMeasure* measure_;
    TextMeasure fallback_;
    std::vector<DrawCommand> commands_;
};

}  // namespace engine

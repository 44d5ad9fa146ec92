#pragma once

#include <string>

#include "engine/core/Screen.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture (by name) drawn through a rectangle of texture coordinates; moving the rectangle scrolls
// the texture, which wraps.
class RawImage : public Graphic {
public:
    const std::string& GetTexture() const { return texture_; }
    void SetTexture(std::string texture) { texture_ = std::move(texture); }
    Rect GetUvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

private:
    std::string texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine

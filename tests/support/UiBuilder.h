#pragma once

#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Canvas;
class EventSystem;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

namespace testing_support {

// Small UI scenes for tests: a canvas scaled from 1080x1920, an event system, images and buttons
// placed by anchored position and size (centre anchors and pivot).
class UiBuilder {
public:
    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0);
    static engine::EventSystem* MakeEventSystem();
    static engine::Image* MakeImage(const std::string& name, engine::Transform* parent,
                                    engine::Vector2 position, engine::Vector2 size);
    static engine::Button* MakeButton(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 position, engine::Vector2 size);
};

}  // namespace testing_support

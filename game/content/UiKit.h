#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace com::zelk::ui::runtime {
class PanelBase;
}

// What a UI editor would place: rectangles on the layer "UI", images by sprite name (the front end
// draws a look from words in the name), labels and buttons, and the one palette of the game's
// screens. Positions are canvas units of the 1080x1920 reference.
class UiKit {
public:
    struct Palette {
        static constexpr engine::Color Navy{0.13f, 0.16f, 0.34f, 0.92f};
        static constexpr engine::Color NavySoft{0.13f, 0.16f, 0.34f, 0.72f};
        static constexpr engine::Color Dim{0.04f, 0.05f, 0.12f, 0.72f};
        static constexpr engine::Color Gold{1.0f, 0.83f, 0.22f, 1};
        static constexpr engine::Color Cream{1.0f, 0.97f, 0.88f, 1};
        static constexpr engine::Color Melee{0.24f, 0.56f, 0.98f, 1};
        static constexpr engine::Color Ranged{1.0f, 0.6f, 0.16f, 1};
        static constexpr engine::Color Fight{0.96f, 0.27f, 0.3f, 1};
        static constexpr engine::Color Reward{0.3f, 0.78f, 0.36f, 1};
        static constexpr engine::Color Violet{0.56f, 0.36f, 0.92f, 1};
        static constexpr engine::Color Shadow{0.05f, 0.06f, 0.14f, 0.55f};
    };

    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 anchor, engine::Vector2 position,
                                       engine::Vector2 size);
    static engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
    static engine::Image* Picture(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                  engine::Vector2 position, engine::Vector2 size, const std::string& sprite,
                                  engine::Color color);
    // A label that lets rays through to what lies below it.
    static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                               engine::Vector2 size, const std::string& text, float fontSize,
                               engine::Color color = Palette::Cream);
    static engine::Button* ButtonWith(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                      const std::string& sprite, engine::Color color);

    // A full-screen panel object with its canvas group and a content rectangle; it starts hidden.
    template <typename T>
    static T* Panel(const std::string& name, engine::Transform* canvas, engine::RectTransform** content);

    // The panel animation asset of that name, when registered.
    static void AddAnimation(com::zelk::ui::runtime::PanelBase* panel, const std::string& asset);

private:
    static void SetUpPanel(com::zelk::ui::runtime::PanelBase* panel, engine::RectTransform* content);
    static engine::GameObject* PanelObject(const std::string& name, engine::Transform* canvas);
};

template <typename T>
T* UiKit::Panel(const std::string& name, engine::Transform* canvas, engine::RectTransform** content) {
    engine::GameObject* object = PanelObject(name, canvas);
    T* panel = object->AddComponent<T>();
    engine::RectTransform* rect = Stretch("Content", object->GetTransform());
    SetUpPanel(panel, rect);
    if (content) *content = rect;
    return panel;
}

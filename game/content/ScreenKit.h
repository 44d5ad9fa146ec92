#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "game/content/UiKit.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

// The parts the home screen, its popups and the result screens share, on top of UiKit: decoration
// that lets touches through, the dimmed backdrop and frame of a popup, titled ribbons, buttons with
// captions, badges. Positions are canvas units of the 1080x1920 reference.
class ScreenKit {
public:
    struct Colors {
        static constexpr engine::Color Frame{0.98f, 0.95f, 0.88f, 1};
        static constexpr engine::Color FrameEdge{0.22f, 0.26f, 0.5f, 1};
        static constexpr engine::Color Ink{0.16f, 0.18f, 0.34f, 1};
        static constexpr engine::Color Locked{0.42f, 0.44f, 0.52f, 1};
        static constexpr engine::Color Badge{0.95f, 0.2f, 0.24f, 1};
        static constexpr engine::Color Card{0.86f, 0.9f, 1.0f, 1};
        static constexpr engine::Color Teal{0.16f, 0.72f, 0.78f, 1};
    };

    // An image that draws but is never hit: touches go through it.
    static engine::Image* Decor(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                engine::Vector2 position, engine::Vector2 size, const std::string& sprite,
                                engine::Color color);
    // A label; bold wraps it in <b>.
    static engine::Text* Caption(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                 engine::Vector2 size, const std::string& text, float fontSize,
                                 engine::Color color, bool bold = true);
    // A raised button with a centred caption "Label" on it.
    static engine::Button* TextButton(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                                      engine::Color color, const std::string& caption, float fontSize);
    // A full-screen dark veil under a popup's content; it takes every touch the popup does not.
    static engine::Image* Dim(engine::GameObject* panelObject);
    // The popup's frame, centred in the content, with a coloured ribbon holding the title.
    static engine::RectTransform* Frame(engine::Transform* content, engine::Vector2 size,
                                        const std::string& title, engine::Color ribbon);
    // A round red close button with a cross, at the frame's top-right corner.
    static engine::Button* CloseButton(const std::string& name, engine::Transform* frame);
    // A coin that draws but is never hit.
    static engine::Image* CoinIcon(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                                   engine::Vector2 position, float size);
    // "▶ AD" on a green pill: the mark of everything paid by a rewarded ad; returns its object.
    static engine::GameObject* AdMark(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 position, engine::Vector2 size);
    // The button shrinks while pressed (ButtonScaleEffect).
    static engine::Button* Pressable(engine::Button* button);
    // A padlock drawn from shapes, centred on position, on a background of colour behind; touches go
    // through it.
    static engine::GameObject* Padlock(const std::string& name, engine::Transform* parent,
                                       engine::Vector2 position, float size, engine::Color color,
                                       engine::Color behind);
    // A small red dot with "!" at the top-right of a button; returns its object.
    static engine::GameObject* Badge(const std::string& name, engine::Transform* parent,
                                     engine::Vector2 position);
};

/*
 * Provides the shared pieces from which screens are put together, built on UiKit's pictures,
 * labels and buttons. Decor and Caption are the base: most other helpers combine them with a
 * button or a picture and return the part a caller goes on to use. Parts created later are drawn
 * over earlier ones, so the order of calls inside a helper is part of its look.
 */
#include "game/content/ScreenKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonScaleEffect.h"

using engine::Color;
using engine::Vector2;

engine::Image* ScreenKit::Decor(const std::string& name, engine::Transform* parent, Vector2 anchor,
                                Vector2 position, Vector2 size, const std::string& sprite, Color color) {
    engine::Image* image = UiKit::Picture(name, parent, anchor, position, size, sprite, color);
    // Decoration lets touches through, so a picture laid over a button does not swallow its
    // presses.
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* ScreenKit::Caption(const std::string& name, engine::Transform* parent, Vector2 position,
                                 Vector2 size, const std::string& text, float fontSize, Color color,
                                 bool bold) {
    // Bold is made with rich-text tags: "RATE" becomes "<b>RATE</b>". Code that later replaces the
    // label's text must add the tags again to stay bold.
    std::string shown;
    if (bold) shown += "<b>";
    shown += text;
    if (bold) shown += "</b>";
    return UiKit::Label(name, parent, position, size, shown, fontSize, color);
}

engine::Button* ScreenKit::TextButton(const std::string& name, engine::Transform* parent, Vector2 anchor,
                                      Vector2 position, Vector2 size, Color color, const std::string& caption,
                                      float fontSize) {
    // The sprite's name comes from the object's name: "BtnRate" asks for "btn_BtnRate". Renaming a
    // button therefore also changes the sprite it requests.
    std::string sprite = "btn_";
    sprite += name;
    engine::Button* button = UiKit::ButtonWith(name, parent, anchor, position, size, sprite, color);
    Caption("Label", button->GetTransform(), {0, 4}, size, caption, fontSize, UiKit::Palette::Cream);
    return button;
}

engine::Image* ScreenKit::Dim(engine::GameObject* panelObject) {
    engine::RectTransform* rect = UiKit::Stretch("Dim", panelObject->GetTransform());
    // The panel's content already exists when this is called, so the dim layer is moved to the
    // front of the child list to be drawn behind it.
    rect->SetAsFirstSibling();
    auto* image = rect->GetGameObject()->AddComponent<engine::Image>();
    image->SetColor(UiKit::Palette::Dim);
    return image;
}

engine::RectTransform* ScreenKit::Frame(engine::Transform* content, Vector2 size, const std::string& title,
                                        Color ribbon) {
    engine::Image* edge =
        UiKit::Picture("Frame", content, {0.5f, 0.5f}, {0, 0}, size, "panel_frame", Colors::FrameEdge);
    // The face is 24 narrower and 36 lower in height than the edge and sits 6 down, so the edge
    // shows 12 wide at the sides and bottom and 24 at the top.
    Decor("Face", edge->GetTransform(), {0.5f, 0.5f}, {0, -6}, size - Vector2{24, 36}, "panel_face",
          Colors::Frame);
    // Anchored to the middle of the top edge and 72% of the frame's width: 720 for a frame of
    // 1000.
    engine::Image* band =
        Decor("Ribbon", edge->GetTransform(), {0.5f, 1}, {0, 0}, {size.x * 0.72f, 130}, "btn_ribbon", ribbon);
    Caption("Title", band->GetTransform(), {0, 6}, {size.x * 0.72f, 120}, title, 64, UiKit::Palette::Cream);
    // Callers get the edge, the parent of face and ribbon, so what they add to the frame is drawn
    // over both.
    return edge->GetRectTransform();
}

engine::Button* ScreenKit::CloseButton(const std::string& name, engine::Transform* frame) {
    // Anchored to the frame's top-right corner and moved 30 left and 30 down from it. The press
    // effect is not included; callers that want it wrap the result in Pressable.
    engine::Button* button =
        UiKit::ButtonWith(name, frame, {1, 1}, {-30, -30}, {120, 120}, "btn_circle_close", Colors::Badge);
    Caption("Label", button->GetTransform(), {0, 4}, {120, 120}, "X", 60, UiKit::Palette::Cream);
    return button;
}

engine::GameObject* ScreenKit::Badge(const std::string& name, engine::Transform* parent, Vector2 position) {
    engine::Image* dot = Decor(name, parent, {1, 1}, position, {60, 60}, "dot_badge", Colors::Badge);
    Caption("Mark", dot->GetTransform(), {0, 2}, {60, 60}, "!", 44, UiKit::Palette::Cream);
    // The whole object is returned, so switching it off hides the dot together with its mark.
    return dot->GetGameObject();
}

engine::Image* ScreenKit::CoinIcon(const std::string& name, engine::Transform* parent, Vector2 anchor,
                                   Vector2 position, float size) {
    return Decor(name, parent, anchor, position, {size, size}, "coin", Color::White());
}

engine::GameObject* ScreenKit::AdMark(const std::string& name, engine::Transform* parent, Vector2 position,
                                      Vector2 size) {
    engine::Image* pill = Decor(name, parent, {0.5f, 0.5f}, position, size, "bar_ad", UiKit::Palette::Reward);
    // The font follows the height of the pill: a height of 50 gives a size of 31. The bold tags
    // are written out because this label does not go through Caption.
    UiKit::Label("Label", pill->GetTransform(), {0, 0}, size, "<b>\u25B6 AD</b>", size.y * 0.62f);
    return pill->GetGameObject();
}

engine::Button* ScreenKit::Pressable(engine::Button* button) {
    // Adds a component on each call, so wrap a button once. The same button is returned, which
    // lets the call enclose the one that creates it.
    button->GetGameObject()->AddComponent<ButtonScaleEffect>();
    return button;
}

engine::GameObject* ScreenKit::Padlock(const std::string& name, engine::Transform* parent, Vector2 position,
                                       float size, Color color, Color behind) {
    engine::RectTransform* lock = UiKit::Rect(name, parent, {0.5f, 0.5f}, position, {size, size});
    // The parts are measured for a lock of size 100 and scaled from there: at size 50 the shackle
    // is 31 by 35 and sits 9 above the centre.
    const float s = size / 100.0f;
    Decor("Shackle", lock, {0.5f, 0.5f}, Vector2{0, 18} * s, Vector2{62, 70} * s, "circle", color);
    // The hole in the shackle is a disc painted over it, not a real opening, so behind must match
    // the colour the lock stands on.
    Decor("Hollow", lock, {0.5f, 0.5f}, Vector2{0, 18} * s, Vector2{36, 46} * s, "circle", behind);
    // Comes after the shackle and its hollow to cover their lower ends: at size 100 the body's top
    // is at 16, while the hollow reaches down to -5.
    Decor("Body", lock, {0.5f, 0.5f}, Vector2{0, -16} * s, Vector2{84, 64} * s, "panel_lock", color);
    Decor("Keyhole", lock, {0.5f, 0.5f}, Vector2{0, -12} * s, Vector2{14, 22} * s, "circle", Colors::Ink);
    return lock->GetGameObject();
}

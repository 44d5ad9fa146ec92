#pragma once

#include <string>

namespace engine {

// How an image's sprite is drawn. The game's sprites are names; the desktop front end draws each
// as a shape chosen by words in the name, so content builders pick a look by naming sprites:
//   (no sprite), "rect", "white"                      plain rectangle
//   "btn", "button"                                   pressable button: shadow below, highlight on top
//   "panel", "popup", "frame", "bg", "background",
//   "board", "card"                                   rounded panel with a soft shadow
//   "bar", "fill", "slider", "progress"               capsule (ends fully rounded)
//   "circle", "round", "dot", "disc", "avatar"        ellipse
//   "coin"                                            gold coin
//   anything else                                     rounded rectangle
// Words are matched case-insensitively anywhere in the name ("btn_fight", "Panel_Settings").
enum class SpriteShape { Rectangle, Button, Panel, Capsule, Ellipse, Coin, Rounded };

class SpriteLook {
public:
    static SpriteShape Resolve(const std::string& spriteName);
};

}  // namespace engine

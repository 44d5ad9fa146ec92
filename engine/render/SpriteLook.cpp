/*
 * Turns a sprite name into a shape by lowercasing a copy and running substring tests in a fixed
 * order. The first match wins, so moving a test changes the result for names that hold several of
 * the words.
 */
#include "engine/render/SpriteLook.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>

namespace engine {

SpriteShape SpriteLook::Resolve(const std::string& spriteName) {
    std::string n = spriteName;
    std::transform(n.begin(), n.end(), n.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto has = [&n](std::initializer_list<const char*> words) {
        for (const char* w : words)
            if (n.find(w) != std::string::npos) return true;
        return false;
    };
    // Whole-name matches only: "white_panel" goes on to the word tests and ends as a Panel.
    if (n.empty() || n == "rect" || n == "white") return SpriteShape::Rectangle;
    // Coins before circles and buttons: "btn_coin_icon" is a coin.
    if (has({"coin"})) return SpriteShape::Coin;
    if (has({"btn", "button"})) return SpriteShape::Button;
    // Ahead of the panel words, so "progress_bg" is a Capsule.
    if (has({"bar", "fill", "slider", "progress"})) return SpriteShape::Capsule;
    // Panels before circles: "background" holds "round".
    if (has({"panel", "popup", "frame", "bg", "background", "board", "card"})) return SpriteShape::Panel;
    if (has({"circle", "round", "dot", "disc", "avatar"})) return SpriteShape::Ellipse;
    return SpriteShape::Rounded;
}

}  // namespace engine

/*
 * Puts together one card of the fighter collection and offers it as a template. BuildCard creates
 * the background, shadow, figure and two number rows from back to front and stores them in the
 * card component, which can then be filled for a given fighter. Stat builds one number row and
 * returns two things: the holder as its result and the label through a pointer.
 */
#include "game/content/CharacterCardTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/FighterFigureBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/CharacterComponentOfListCharacter.h"

using engine::Color;
using engine::Vector2;

namespace {

// A number with its icon; returns the holder and sets the number's label.
engine::GameObject* Stat(const char* name, engine::Transform* parent, float y, const char* icon,
                         Color iconColor, engine::Text** number) {
    // The y is counted from the card's bottom edge. The two rows use 80 and 30, which are 50
    // apart, so rows of height 44 keep a gap of 6.
    engine::RectTransform* holder = UiKit::Rect(name, parent, {0.5f, 0}, {0, y}, {196, 44});
    engine::Image* back = ScreenKit::Decor("Back", holder, {0.5f, 0.5f}, {0, 0}, {196, 44}, "bar_stat",
                                           Color{0.16f, 0.18f, 0.34f, 0.85f});
    ScreenKit::Caption("Icon", back->GetTransform(), {-70, 2}, {44, 44}, icon, 32, iconColor, false);
    *number = ScreenKit::Caption("Value", back->GetTransform(), {18, 2}, {150, 44}, "0", 30,
                                 UiKit::Palette::Cream, false);
    return holder->GetGameObject();
}

engine::GameObject* BuildCard(engine::Transform* parent) {
    engine::RectTransform* root =
        UiKit::Rect("CharacterCard", parent, {0.5f, 0.5f}, {0, 0}, CharacterCardTemplate::kSize);
    auto* card = root->GetGameObject()->AddComponent<CharacterComponentOfListCharacter>();
    card->_imgBgCharacter =
        ScreenKit::Decor("Background", root, {0.5f, 0.5f}, {0, 0}, CharacterCardTemplate::kSize,
                         CharacterCardTemplate::kSpriteOpen, ScreenKit::Colors::Card);
    // This field takes the shadow under the feet; the fighter itself is reached through the two
    // figure fields set below.
    card->_imgMainCharacter = ScreenKit::Decor("Shadow", root, {0.5f, 0.5f}, {0, -20}, {120, 30},
                                               "shadow_circle", Color{0.1f, 0.12f, 0.25f, 0.25f});
    FighterFigureBuilder::Result figure = FighterFigureBuilder::Build("Fighter", root, {0, 50}, 150);
    card->_skeletonGraphic = figure.graphic;
    card->_spineAnim = figure.spine;
    // Stat writes to a plain Text pointer without checking it for null, so these locals receive
    // the labels before they go into the card.
    engine::Text* heart = nullptr;
    engine::Text* attack = nullptr;
    card->_gbTxtHeart = Stat("Heart", root, 80, "\xE2\x99\xA5", ScreenKit::Colors::Badge, &heart);
    card->_gbTxtAttack = Stat("Attack", root, 30, "\xE2\x9A\x94", UiKit::Palette::Gold, &attack);
    card->_txtHeart = heart;
    card->_txtAttack = attack;
    return root->GetGameObject();
}

}  // namespace

// Each call makes a new template object, while the card is built only when that template is used.
std::shared_ptr<const engine::ObjectTemplate> CharacterCardTemplate::Make() {
    return std::make_shared<const engine::ObjectTemplate>(
        kName, [](engine::Transform* parent) { return BuildCard(parent); });
}

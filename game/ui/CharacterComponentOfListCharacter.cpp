/*
 * Draws one collection card in either of its two states. OpenCard and CloseCard both go through
 * SetCardState, which switches the number objects, swaps the background and rebuilds the skeleton;
 * OpenCard then writes the numbers. A card can be switched between the states any number of times.
 */
#include "game/ui/CharacterComponentOfListCharacter.h"

#include <string>

using engine::Color;

void CharacterComponentOfListCharacter::SetCardState(const std::string& bg, SkeletonData mainChar,
                                                     bool isActive, Color color) {
    if (engine::GameObject* heart = _gbTxtHeart.Get()) heart->SetActive(isActive);
    if (engine::GameObject* attack = _gbTxtAttack.Get()) attack->SetActive(isActive);
    if (engine::Image* background = _imgBgCharacter.Get()) background->SetSprite(bg);
    if (engine::skeleton::SkeletonGraphic* graphic = _skeletonGraphic.Get()) {
        // Read again: the data may have been cleared or replaced since the card last showed it.
        if (mainChar) mainChar->Clear();
        // The shared pointer is moved away here, so mainChar must not be used below this line.
        graphic->SetSkeletonDataAsset(std::move(mainChar));
        graphic->SetColor(color);
        graphic->Initialize(true);
    }
    // Started after Initialize, so that it plays on the rebuilt skeleton.
    if (Brov::Runtime::SpineAnim* spine = _spineAnim.Get()) spine->SetSpineAnimation("idle", true);
}

void CharacterComponentOfListCharacter::OpenCard(const std::string& bg, SkeletonData mainChar, int heart,
                                                 int attack) {
    SetCardState(bg, std::move(mainChar), true, Color(1, 1, 1, 1));
    if (engine::Text* text = _txtHeart.Get()) text->SetText(std::to_string(heart));
    if (engine::Text* text = _txtAttack.Get()) text->SetText(std::to_string(attack));
}

void CharacterComponentOfListCharacter::CloseCard(const std::string& bg, SkeletonData mainChar) {
    // Opaque black tints the fighter to a silhouette. The texts keep their old numbers, hidden
    // until OpenCard overwrites them.
    SetCardState(bg, std::move(mainChar), false, Color(0, 0, 0, 1));
}

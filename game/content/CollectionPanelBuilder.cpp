/*
 * Builds the collection popup with two card grids in the same place, one per tab, and gives the
 * panel all it needs to fill and switch them. The grids are left empty here; the panel receives
 * the card template along with the sprite names for tabs and card backgrounds.
 */
#include "game/content/CollectionPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/CharacterCardTemplate.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/PanelListCharacter.h"

using engine::Vector2;

namespace {

// Makes an empty grid for one tab. Four columns take 4 * 220 + 3 * 12 = 916 of the 940 width, and
// three rows take 20 + 3 * 300 + 2 * 16 = 952 of the 980 height, so twelve cards fit and a fourth
// row would run out of the area.
engine::GameObject* CardArea(const char* name, engine::Transform* frame) {
    engine::RectTransform* area = UiKit::Rect(name, frame, {0.5f, 0.5f}, {0, -110}, {940, 980});
    auto* grid = area->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->SetCellSize(CharacterCardTemplate::kSize);
    grid->SetSpacing({12, 16});
    grid->SetColumns(4);
    grid->SetTopPadding(20);
    return area->GetGameObject();
}

}  // namespace

PanelListCharacter* CollectionPanelBuilder::Build(engine::Transform* canvas) {
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<PanelListCharacter>("PanelListCharacter", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_scale");

    engine::RectTransform* frame =
        ScreenKit::Frame(content, {1000, 1280}, "FIGHTERS", UiKit::Palette::Violet);
    panel->_btnExit = ScreenKit::CloseButton("BtnExit", frame);

    panel->_btnMelee = ScreenKit::TextButton("BtnMelee", frame, {0.5f, 1}, {-210, -190}, {380, 120},
                                             UiKit::Palette::Melee, "MELEE", 52);
    panel->_btnRanger = ScreenKit::TextButton("BtnRanger", frame, {0.5f, 1}, {210, -190}, {380, 120},
                                              UiKit::Palette::Ranged, "RANGED", 52);
    // The images are read from the buttons' own objects, so the buttons must be made first and
    // carry their picture there and not on a child.
    panel->_imgMelee = panel->_btnMelee->GetGameObject()->GetComponent<engine::Image>();
    panel->_imgRanger = panel->_btnRanger->GetGameObject()->GetComponent<engine::Image>();
    panel->_spriteOnButton = kTabOn;
    panel->_spriteOffButton = kTabOff;
    panel->_spriteOnBg = CharacterCardTemplate::kSpriteOpen;
    panel->_spriteOffBg = CharacterCardTemplate::kSpriteLocked;

    panel->_gbScrollMelee = CardArea("ScrollMelee", frame);
    panel->_gbScrollRanger = CardArea("ScrollRanger", frame);
    // Both grids cover the same area, so only one may show at a time; the popup starts on the
    // melee tab.
    panel->_gbScrollRanger->SetActive(false);
    panel->_gbCharacterComponent = CharacterCardTemplate::Make();
    return panel;
}

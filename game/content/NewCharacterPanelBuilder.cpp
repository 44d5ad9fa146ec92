/*
 * Builds the new-fighter popup and returns its panel with the fields filled in. The dim layer and
 * animation go on the panel, while the visible card is a frame inside the content rectangle that
 * UiKit::Panel hands back. Parts are added to the frame from back to front, and those the panel
 * works with later are stored in its fields.
 */
#include "game/content/NewCharacterPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/FighterFigureBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/NewCharacterPanel.h"

using engine::Color;
using engine::Vector2;

namespace {

// Returns the text of the value rather than the pill, so the caller can keep it and replace the
// "0". The pills are 330 wide: at x -180 and 180 their inner edges lie at -15 and 15, a gap of 30.
engine::Text* StatPill(const char* name, engine::Transform* frame, float x, const char* caption,
                       Color color) {
    engine::Image* pill =
        ScreenKit::Decor(name, frame, {0.5f, 0.5f}, {x, -250}, {330, 130}, "bar_stat", color);
    ScreenKit::Caption("Caption", pill->GetTransform(), {-90, 2}, {130, 120}, caption, 44,
                       UiKit::Palette::Cream);
    return ScreenKit::Caption("Value", pill->GetTransform(), {60, 2}, {190, 120}, "0", 56,
                              UiKit::Palette::Cream);
}

}  // namespace

NewCharacterPanel* NewCharacterPanelBuilder::Build(engine::Transform* canvas) {
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<NewCharacterPanel>("NewCharacterPanel", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_pulse");

    engine::RectTransform* frame =
        ScreenKit::Frame(content, {880, 1240}, "NEW FIGHTER!", UiKit::Palette::Gold);
    panel->_btnBack = ScreenKit::CloseButton("BtnBack", frame);
    // The halo, icon and fighter share the centre {0, 150}, so the order of creation decides what
    // covers what: the 600 halo at the back, the 460 glow over it, the fighter in front.
    ScreenKit::Decor("Halo", frame, {0.5f, 0.5f}, {0, 150}, {600, 600}, "circle_halo",
                     Color{1, 0.93f, 0.6f, 0.55f});
    panel->_imgIcon = ScreenKit::Decor("Icon", frame, {0.5f, 0.5f}, {0, 150}, {460, 460}, "circle_glow",
                                       Color{1, 1, 1, 0.65f});
    FighterFigureBuilder::Result figure = FighterFigureBuilder::Build("Fighter", frame, {0, 150}, 380);
    panel->_skeletonGraphic = figure.graphic;
    panel->_spineAnim = figure.spine;

    panel->_tmpAtk = StatPill("Attack", frame, -180, "ATK", UiKit::Palette::Fight);
    panel->_tmpHp = StatPill("Health", frame, 180, "HP", UiKit::Palette::Reward);
    panel->_btnContinue = ScreenKit::TextButton("BtnContinue", frame, {0.5f, 0.5f}, {0, -450}, {560, 160},
                                                UiKit::Palette::Reward, "CONTINUE", 64);
    return panel;
}

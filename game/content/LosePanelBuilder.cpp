/*
 * Builds the defeat popup as a chain of parents: the panel yields a content rect, the frame hangs
 * on the content, and the drawings and the button hang on the frame. The retry button is the one
 * panel field filled here.
 */
#include "game/content/LosePanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/LosePanel.h"

using engine::Color;

LosePanel* LosePanelBuilder::Build(engine::Transform* canvas) {
    engine::RectTransform* content = nullptr;
    // Panel writes the content rect through the last argument, so content is null until this call
    // returns.
    auto* panel = UiKit::Panel<LosePanel>("LosePanel", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_scale");

    engine::RectTransform* frame = ScreenKit::Frame(content, {860, 820}, "DEFEAT", UiKit::Palette::Fight);
    ScreenKit::Decor("Emblem", frame, {0.5f, 0.5f}, {0, 150}, {250, 250}, "circle_emblem",
                     Color{0.16f, 0.18f, 0.34f, 0.12f});
    // Shares the emblem's box size but sits 6 higher. The glyph is written as UTF-8 bytes, so it
    // does not depend on the source file's encoding.
    ScreenKit::Caption("Skull", frame, {0, 156}, {250, 250}, "\xE2\x98\xA0", 170, ScreenKit::Colors::Locked,
                       false);
    ScreenKit::Caption("Message", frame, {0, -40}, {760, 90}, "Your army has fallen!", 54,
                       ScreenKit::Colors::Ink);
    panel->_btnTryAgain = ScreenKit::TextButton("BtnTryAgain", frame, {0.5f, 0.5f}, {0, -220}, {600, 170},
                                                UiKit::Palette::Ranged, "TRY AGAIN", 64);
    return panel;
}

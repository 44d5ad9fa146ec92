/*
 * Builds the settings popup and wires its controls into the SettingsPanel. Build makes the panel,
 * veil and frame, then calls Row once per setting; Row draws the line and returns the three parts
 * the panel has to know. Nothing here reads or changes a setting, so the panel's pointers are the
 * only link between this layout and its behaviour.
 */
#include "game/content/SettingsPanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/SettingsPanel.h"

using engine::Color;
using engine::Ref;
using engine::Vector2;

namespace {

// The parts of one row that the panel needs: the button to press and the two faces that show its
// state. The canvas hierarchy holds the objects; these are plain pointers to them.
struct Switch {
    engine::Button* button = nullptr;
    engine::GameObject* on = nullptr;
    engine::GameObject* off = nullptr;
};

// Lays out one line of the popup at height y from the frame's centre. The name also forms other
// names: "Music" gives the row Music, the button BtnMusic and the sprite btn_switch_Music, so
// renaming a row changes its sprite name too.
Switch Row(const char* name, engine::Transform* frame, float y, const char* icon, const char* caption) {
    engine::Image* row = ScreenKit::Decor(name, frame, {0.5f, 0.5f}, {0, y}, {720, 150}, "bar_row",
                                          Color{0.16f, 0.18f, 0.34f, 0.1f});
    ScreenKit::Caption("Icon", row->GetTransform(), {-300, 2}, {90, 110}, icon, 64, ScreenKit::Colors::Ink,
                       false);
    engine::Text* label = ScreenKit::Caption("Caption", row->GetTransform(), {-90, 2}, {330, 110}, caption,
                                             52, ScreenKit::Colors::Ink);
    label->SetAlignment(engine::TextAlignment::Left);

    Switch s;
    std::string sprite = "btn_switch_";
    sprite += name;
    s.button = UiKit::ButtonWith(std::string("Btn") + name, row->GetTransform(), {0.5f, 0.5f}, {220, 0},
                                 {230, 110}, sprite, Color{0.2f, 0.22f, 0.38f, 1});
    // The two faces have the same place and size, and both are created here without choosing one;
    // the panel receives both objects. As Decor they let touches through to the button beneath
    // them.
    engine::Image* on = ScreenKit::Decor("On", s.button->GetTransform(), {0.5f, 0.5f}, {0, 4}, {214, 92},
                                         "bar_on", UiKit::Palette::Reward);
    ScreenKit::Caption("Label", on->GetTransform(), {0, 2}, {214, 92}, "ON", 46, UiKit::Palette::Cream);
    engine::Image* off = ScreenKit::Decor("Off", s.button->GetTransform(), {0.5f, 0.5f}, {0, 4}, {214, 92},
                                          "bar_off", ScreenKit::Colors::Locked);
    ScreenKit::Caption("Label", off->GetTransform(), {0, 2}, {214, 92}, "OFF", 46, UiKit::Palette::Cream);
    s.on = on->GetGameObject();
    s.off = off->GetGameObject();
    return s;
}

}  // namespace

SettingsPanel* SettingsPanelBuilder::Build(engine::Transform* canvas) {
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<SettingsPanel>("SettingsPanel", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_scale");

    engine::RectTransform* frame = ScreenKit::Frame(content, {860, 760}, "SETTINGS", ScreenKit::Colors::Teal);
    panel->_btnExit = ScreenKit::CloseButton("BtnExit", frame);

    // The rows stand 180 apart and are 150 high, which leaves a gap of 30 between neighbours; a
    // further row needs the same step and a taller frame. The icon is text drawn by Caption, not a
    // sprite name.
    Switch music = Row("Music", frame, 140, "\xE2\x99\xAB", "Music");
    Switch sound = Row("Sound", frame, -40, "\xE2\x99\xAA", "Sound");
    Switch vib = Row("Vibration", frame, -220, "\xE2\x89\x8B", "Vibration");
    panel->_btnMusic = music.button;
    panel->_musicOn = music.on;
    panel->_musicOff = music.off;
    panel->_btnSound = sound.button;
    panel->_soundOn = sound.on;
    panel->_soundOff = sound.off;
    panel->_btnVib = vib.button;
    panel->_vibOn = vib.on;
    panel->_vibOff = vib.off;
    return panel;
}

/*
 * Assembles the home screen's object tree and hands the parts that change at run time to a
 * HomePanel through its fields. Build makes the panel and its content root first and then hangs
 * the bands, top bar, title, feature buttons, invitation and ad slot below that root. The order
 * matters, because later siblings are drawn over earlier ones. The local helpers make a captioned
 * feature button, a scrolling band and a looping animation, and the last two end up in lists on
 * the panel. The tree is left in its starting state: bands not scrolling, and the spin timer,
 * three of the four badges and the ad slot hidden.
 */
#include "game/content/HomePanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/CoinCounterBuilder.h"
#include "game/content/NativeAdViewBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/framework/ui/ElementUiAnimation.h"
#include "game/framework/ui/UIAnimationSo.h"
#include "game/ui/HomePanel.h"

using com::zelk::ui::runtime::ElementUiAnimation;
using com::zelk::ui::runtime::UIAnimationSo;
using engine::Color;
using engine::Vector2;

namespace {

// A round feature button with its picture and caption; the caption hides with the button.
engine::Button* Feature(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 position,
                        Color color, const char* glyph, const char* caption) {
    // The object name also picks the picture: "BtnSpin" asks for the sprite "btn_feature_BtnSpin".
    // Renaming a button therefore needs a sprite of the matching name.
    std::string sprite = "btn_feature_";
    sprite += name;
    engine::Button* button = UiKit::ButtonWith(name, parent, anchor, position, {170, 170}, sprite, color);
    ScreenKit::Caption("Glyph", button->GetTransform(), {0, 8}, {170, 150}, glyph, 96, UiKit::Palette::Cream,
                       false);
    // Centred 28 below the button's bottom edge, so the 62 high plate reaches from 3 above that
    // edge to 59 below it. At 210 wide it also sticks out 20 on each side of the 170 wide button.
    // Buttons stacked in a column have to leave room for it.
    engine::Image* plate = ScreenKit::Decor("CaptionPlate", button->GetTransform(), {0.5f, 0}, {0, -28},
                                            {210, 62}, "bar_caption", UiKit::Palette::Navy);
    ScreenKit::Caption("Caption", plate->GetTransform(), {0, 2}, {210, 62}, caption, 36,
                       UiKit::Palette::Cream);
    return button;
}

// Makes a band as wide as its parent and of fixed height, with a texture that can scroll. The
// anchor's y chooses the edge that y is measured from: SkyBand, 380 high at y -190 from the top
// edge, covers the topmost 380 units.
ScrollRawImage* Backdrop(const char* name, engine::Transform* parent, Vector2 anchor, float y, float height,
                         const char* texture, Color color, Vector2 speed) {
    engine::RectTransform* rect = UiKit::Rect(name, parent, anchor, {0, y}, {0, height});
    // The x anchors go to both sides of the parent, so the width of 0 given above means "no wider
    // or narrower than the parent". Both y anchors stay equal, which keeps the height fixed.
    rect->SetAnchorMin({0, anchor.y});
    rect->SetAnchorMax({1, anchor.y});
    auto* raw = rect->GetGameObject()->AddComponent<engine::RawImage>();
    raw->SetTexture(texture);
    raw->SetColor(color);
    // A band spans the whole width, so as a raycast target it would catch touches that are meant
    // to start the level.
    raw->SetRaycastTarget(false);
    // The rectangle covers 8 texture widths and 2 heights, so a repeating texture is tiled along
    // the band instead of being stretched over it once.
    raw->SetUvRect({0, 0, 8, 2});
    auto* scroll = rect->GetGameObject()->AddComponent<ScrollRawImage>();
    scroll->rawImage = raw;
    scroll->scrollSpeed = speed;
    // Starts switched off, so the band stands still until the component is enabled through the
    // panel's _scrollRawImages.
    scroll->SetEnabled(false);
    return scroll;
}

// Gives the target the show and loop animations of the shared asset and registers the element with
// the panel. If the asset can't be loaded, nothing is added and the target simply stays still, so
// the screen works without it.
void Pulse(HomePanel* panel, engine::RectTransform* target) {
    auto asset = engine::Resources::LoadAsset<UIAnimationSo>("popup_pulse");
    if (!asset) return;
    auto* element = target->GetGameObject()->AddComponent<ElementUiAnimation>();
    element->SetTarget(target);
    // The third animation is deliberately empty: only the first two are taken from the asset.
    element->SetAnimations(asset->AnimationShow(), asset->AnimationLoop(), std::nullopt);
    panel->ElementUiAnimations.push_back(element);
}

}  // namespace

// Creates objects and their starting state only. No click handler is attached here; the panel gets
// its buttons through the fields, so a new button has to be stored in one before the panel can
// react to it.
HomePanel* HomePanelBuilder::Build(engine::Transform* canvas, bool withLevelField) {
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<HomePanel>("HomePanel", canvas, &content);
    UiKit::AddAnimation(panel, "slide_down");

    panel->_scrollRawImages.push_back(
        Backdrop("SkyBand", content, {0.5f, 1}, -190, 380, "dot", Color{1, 1, 1, 0.12f}, {0.1f, 0}));
    panel->_scrollRawImages.push_back(
        Backdrop("GroundBand", content, {0.5f, 0}, 420, 170, "soft", Color{1, 1, 1, 0.08f}, {-0.06f, 0}));

    // Top bar.
    engine::Image* levelPill = ScreenKit::Decor("LevelPill", content, {0, 1}, {230, -110}, {380, 104},
                                                "bar_level", UiKit::Palette::NavySoft);
    panel->_currentLevelTMP = ScreenKit::Caption("LevelText", levelPill->GetTransform(), {0, 2}, {360, 100},
                                                 "Level 1", 54, UiKit::Palette::Cream);
    panel->_coinUI = CoinCounterBuilder::Build("CoinCounter", content, {1, 1}, {-360, -110}, content);
    panel->_btnSettings = UiKit::ButtonWith("BtnSettings", content, {1, 1}, {-90, -110}, {124, 124},
                                            "btn_settings", UiKit::Palette::Navy);
    ScreenKit::Caption("Glyph", panel->_btnSettings->GetTransform(), {0, 6}, {124, 124}, "\xE2\x9A\x99", 80,
                       UiKit::Palette::Cream, false);

    // Title.
    ScreenKit::Caption("TitleShadow", content, {6, 702}, {1000, 150}, "MERGE BATTLE", 100,
                       UiKit::Palette::Shadow);
    // Made after its shadow so that it is drawn on top. The shadow lies 6 to the right and 8 below
    // (702 against 710), and both texts and sizes must stay the same for the effect to hold.
    ScreenKit::Caption("Title", content, {0, 710}, {1000, 150}, "MERGE BATTLE", 100, UiKit::Palette::Gold);

    // Feature buttons.
    panel->_btnSpin =
        Feature("BtnSpin", content, {0, 0.5f}, {120, 380}, UiKit::Palette::Violet, "\xE2\x9C\xB7", "SPIN");
    engine::Transform* spin = panel->_btnSpin->GetTransform();
    // Left showing, unlike the badges of the other three feature buttons.
    panel->_notiSpinObj = ScreenKit::Badge("NotiSpin", spin, {-10, -10});
    engine::Text* free =
        ScreenKit::Caption("FreeTitle", spin, {0, 120}, {200, 60}, "FREE", 40, UiKit::Palette::Gold);
    panel->_freeTitleObj = free->GetGameObject();
    engine::Image* timer = ScreenKit::Decor("TimeCounterTitle", spin, {0.5f, 0.5f}, {0, 120}, {180, 56},
                                            "bar_timer", UiKit::Palette::Navy);
    panel->_timeCounterTitleObj = timer->GetGameObject();
    panel->_timeCounterTmp = ScreenKit::Caption("TimeCounter", timer->GetTransform(), {0, 2}, {180, 56},
                                                "10:00", 36, UiKit::Palette::Cream);
    // The timer and the FREE title share one spot, 120 above the button's centre, so only one of
    // them can show at a time. The title is the one left visible.
    panel->_timeCounterTitleObj->SetActive(false);

    // The left column goes down in steps of 250: 380, 130, -120. The spin button ends at 295 and
    // its caption plate at 236, while this button's top is at 215, so 21 units stay free. A
    // smaller step would soon run the plate into the next button.
    panel->_btnBossFight = Feature("BtnBossFight", content, {0, 0.5f}, {120, 130}, UiKit::Palette::Fight,
                                   "\xE2\x98\xA0", "BOSS");
    panel->_notiBossFightObj =
        ScreenKit::Badge("NotiBossFight", panel->_btnBossFight->GetTransform(), {-10, -10});
    panel->_btnLevelRise = Feature("BtnLevelRise", content, {0, 0.5f}, {120, -120}, UiKit::Palette::Reward,
                                   "\xE2\x98\x85", "REWARDS");
    panel->_notiLevelRiseObj =
        ScreenKit::Badge("NotiLevelRise", panel->_btnLevelRise->GetTransform(), {-10, -10});
    panel->_btnChallange = Feature("BtnChallange", content, {1, 0.5f}, {-120, 380}, UiKit::Palette::Ranged,
                                   "\xE2\x9A\x91", "DAILY");
    panel->_notiChallangeObj =
        ScreenKit::Badge("NotiChallange", panel->_btnChallange->GetTransform(), {-10, -10});
    // A run starts with a free spin.
    for (const auto& badge : {panel->_notiBossFightObj, panel->_notiLevelRiseObj, panel->_notiChallangeObj})
        badge->SetActive(false);

    // The invitation to touch.
    engine::RectTransform* invite = UiKit::Rect("TapToPlay", content, {0.5f, 0}, {0, 470}, {760, 130});
    // Shadow and label are both children of the invite, so the pulse set on the invite moves them
    // together.
    ScreenKit::Caption("Shadow", invite, {4, -4}, {760, 130}, "TAP TO PLAY", 92, UiKit::Palette::Shadow);
    ScreenKit::Caption("Label", invite, {0, 0}, {760, 130}, "TAP TO PLAY", 92, UiKit::Palette::Cream);
    Pulse(panel, invite);

    // The native ad's slot; the services fill it.
    engine::Image* native = ScreenKit::Decor("NativeAds", content, {0.5f, 0}, {0, 190}, {1000, 250},
                                             "panel_native_ad", Color{1, 1, 1, 0.92f});
    // This text is passed on below as the object that stands in for the ad, so it has to exist
    // before the ad view is added.
    engine::Text* sponsored = ScreenKit::Caption("Sponsored", native->GetTransform(), {0, 0}, {900, 80},
                                                 "Sponsored", 44, ScreenKit::Colors::Locked, false);
    // The placeholder until the ad is shown.
    NativeAdViewBuilder::AddNativeAds(native->GetGameObject(), {1000, 250}, sponsored->GetGameObject());
    // Over the ad's parts.
    ScreenKit::Decor("AdTag", native->GetTransform(), {0, 1}, {50, -30}, {70, 40}, "tag",
                     UiKit::Palette::Gold);
    // The tag is placed from the slot's top left corner but this text from its centre. In the 1000
    // by 250 slot the corner is at (-500, 125), and adding (50, -30) gives (-450, 95), the tag's
    // own centre. Changing the slot's size means working out this position again.
    ScreenKit::Caption("AdTagText", native->GetTransform(), {-450, 95}, {70, 40}, "AD", 28,
                       ScreenKit::Colors::Ink);
    panel->_objNativeAds = native->GetGameObject();
    // Hiding the slot hides the placeholder, the ad's parts and the tag with it, as they are its
    // children.
    panel->_objNativeAds->SetActive(false);

    // The field stands in the bottom left corner, from 338 to 422 units up, which clears the ad
    // slot below it, whose top is at 315.
    if (withLevelField) {
        engine::Image* box = UiKit::Picture("LevelInputField", content, {0, 0}, {200, 380}, {320, 84},
                                            "field", Color{1, 1, 1, 0.85f});
        auto* field = box->GetGameObject()->AddComponent<engine::InputField>();
        // One character more than the panel's own maximum can be typed, so whatever reads the
        // field can meet a text that is too long.
        field->SetCharacterLimit(HomePanel::kLevelInputMaxCharacters + 1);
        engine::Text* text =
            UiKit::Label("Text", box->GetTransform(), {0, 2}, {300, 80}, "", 40, ScreenKit::Colors::Ink);
        engine::Text* hint = UiKit::Label("Placeholder", box->GetTransform(), {0, 2}, {300, 80},
                                          "Go to level", 36, ScreenKit::Colors::Locked);
        field->SetTextComponent(text);
        field->SetPlaceholder(hint);
        // Set only in this branch; without the field the member keeps its initial value.
        panel->LevelInputField = field;
    }
    return panel;
}

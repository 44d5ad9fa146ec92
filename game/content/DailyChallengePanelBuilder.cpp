/*
 * Builds the daily challenge popup with both of its states in one frame. The open emblem and the
 * locked padlock lie under separate roots at the same place, so the panel can swap them by
 * switching objects. The free-play text and the start button are outside both roots and do not
 * change with that swap. Nothing is decided here about which state applies: the panel receives the
 * references and the free-play limit.
 */
#include "game/content/DailyChallengePanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/DailyChallengePanel.h"

using engine::Color;
using engine::Vector2;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};

// The emblem of the open state: crossed swords on a glowing disc.
void Emblem(engine::Transform* parent) {
    // The halo, 420 across, shares its centre with the 300-wide disc, so a glowing ring 60 units
    // wide shows around it.
    ScreenKit::Decor("Halo", parent, kCentre, {0, 150}, {420, 420}, "circle_halo",
                     Color{1, 0.8f, 0.45f, 0.5f});
    engine::Image* disc =
        ScreenKit::Decor("Disc", parent, kCentre, {0, 150}, {300, 300}, "circle", UiKit::Palette::Ranged);
    ScreenKit::Caption("Swords", disc->GetTransform(), {0, 8}, {300, 300}, "\xE2\x9A\x94", 200,
                       UiKit::Palette::Cream, false);
}

}  // namespace

DailyChallengePanel* DailyChallengePanelBuilder::Build(engine::Transform* canvas, int maxFreePlays) {
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<DailyChallengePanel>("DailyChallengePanel", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_scale");
    // Passed on for the panel's own use; it does not affect the text built below.
    panel->_maxFreePlays = maxFreePlays;

    // Above the middle: the medium rectangle ad takes the lower part of the screen.
    engine::RectTransform* frame =
        ScreenKit::Frame(content, {1000, 1000}, "DAILY CHALLENGE", UiKit::Palette::Ranged);
    frame->SetAnchoredPosition({0, 150});
    panel->_btnClose = ScreenKit::Pressable(ScreenKit::CloseButton("BtnClose", frame));

    // Has the same size and position as the locked root, so the frame's layout is the same in
    // either state.
    engine::RectTransform* open = UiKit::Rect("Unlock", frame, kCentre, {0, 0}, {1000, 1000});
    Emblem(open);
    panel->_objUnlock = open->GetGameObject();

    engine::RectTransform* locked = UiKit::Rect("Lock", frame, kCentre, {0, 0}, {1000, 1000});
    ScreenKit::Decor("Disc", locked, kCentre, {0, 150}, {300, 300}, "circle", ScreenKit::Colors::Locked);
    ScreenKit::Padlock("Padlock", locked, {0, 150}, 200, UiKit::Palette::Gold, ScreenKit::Colors::Locked);
    panel->_objLock = locked->GetGameObject();

    // A starting text with a fixed number, to be written over through this reference.
    panel->_freeContent = ScreenKit::Caption("FreeContent", frame, {0, -130}, {800, 90},
                                             "Free Chance Left: 2", 56, ScreenKit::Colors::Ink);

    engine::Button* start = ScreenKit::Pressable(UiKit::ButtonWith(
        "BtnStart", frame, kCentre, {0, -300}, {560, 170}, "btn_start", UiKit::Palette::Reward));
    panel->_btnStart = start;
    // The caption sits in the content that moves aside for the ad mark.
    engine::RectTransform* startContent =
        UiKit::Rect("StartContent", start->GetTransform(), kCentre, {0, 0}, {560, 170});
    ScreenKit::Caption("Label", startContent, {0, 4}, {400, 160}, "START", 72, UiKit::Palette::Cream);
    panel->_startRect = startContent;
    // Hangs on the button itself, not on the moving content. The mark covers x from -250 to -100
    // and the caption's box starts at -200, so they would overlap if the content stayed centred.
    panel->_iconAds = ScreenKit::AdMark("IconAds", start->GetTransform(), {-175, 0}, {150, 64});
    // Hidden to match the caption's centred starting position.
    panel->_iconAds->SetActive(false);
    return panel;
}

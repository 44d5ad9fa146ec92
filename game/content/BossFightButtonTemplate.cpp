/*
 * Describes how one boss button is put together and wraps that recipe in a template that can be
 * run once per boss. BuildButton makes the clickable face first, hangs the picture, the reward and
 * the lock under it, and stores each part that changes in the ButtonBossFight component on the
 * same object. The texts set here are only starting values.
 */
#include "game/content/BossFightButtonTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/FighterFigureBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/ButtonBossFight.h"

using engine::Color;
using engine::Vector2;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
// Used for the button's face and again for the padlock, so both change together.
constexpr Color kStage{0.2f, 0.16f, 0.32f, 1};

engine::GameObject* BuildButton(engine::Transform* parent) {
    const Vector2 size = BossFightButtonTemplate::kSize;
    engine::Button* face =
        UiKit::ButtonWith("ButtonBossFight", parent, kCentre, {0, 0}, size, "btn_boss_card", kStage);
    ScreenKit::Pressable(face);
    engine::Transform* root = face->GetTransform();
    auto* boss = face->GetGameObject()->AddComponent<ButtonBossFight>();
    boss->_btnBossFight = face;

    // The glow and the shadow are made before the figure so that they lie behind it.
    ScreenKit::Decor("Glow", root, kCentre, {0, 40}, {300, 300}, "circle_glow",
                     Color{1, 0.42f, 0.36f, 0.35f});
    ScreenKit::Decor("Shadow", root, kCentre, {0, -60}, {180, 40}, "shadow_circle", Color{0, 0, 0, 0.35f});
    FighterFigureBuilder::Result figure = FighterFigureBuilder::Build("Boss", root, {0, 45}, 210);
    boss->_skeletonGraphic = figure.graphic;
    boss->_spineAnim = figure.spine;

    // Unlocked: the reward a win pays.
    engine::Image* reward =
        ScreenKit::Decor("Unlock", root, {0.5f, 0}, {0, 54}, {320, 80}, "bar_reward", UiKit::Palette::Navy);
    ScreenKit::CoinIcon("Coin", reward->GetTransform(), {0, 0.5f}, {40, 0}, 70);
    boss->_coinReward = ScreenKit::Caption("Reward", reward->GetTransform(), {30, 2}, {240, 80}, "0", 50,
                                           UiKit::Palette::Gold);
    boss->_unlockObj = reward->GetGameObject();

    // Locked: the level to pass, under a padlock.
    engine::RectTransform* locked = UiKit::Rect("Lock", root, kCentre, {0, 0}, size);
    ScreenKit::Padlock("Padlock", locked, {0, 35}, 100, UiKit::Palette::Gold, kStage);
    engine::Image* plate = ScreenKit::Decor("Plate", locked, {0.5f, 0}, {0, 54}, {350, 80}, "bar_locked",
                                            ScreenKit::Colors::Locked);
    boss->_contentOff = ScreenKit::Caption("ContentOff", plate->GetTransform(), {0, 2}, {350, 80},
                                           "Pass level 1", 44, UiKit::Palette::Cream);
    boss->_lockObj = locked->GetGameObject();

    boss->_objAds = ScreenKit::AdMark("Ads", root, {115, 140}, {150, 58});
    // Hidden from the start, so the mark appears only once something turns it on.
    boss->_objAds->SetActive(false);
    return face->GetGameObject();
}

}  // namespace

// Nothing is built here. The lambda captures nothing and runs when the template is used, each run
// making a new button under the parent it is given.
std::shared_ptr<const engine::ObjectTemplate> BossFightButtonTemplate::Make() {
    return std::make_shared<const engine::ObjectTemplate>(
        kName, [](engine::Transform* parent) { return BuildButton(parent); });
}

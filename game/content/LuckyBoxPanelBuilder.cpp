/*
 * Lays out the chest popup and hands its parts to LuckyBoxPanel. Chests and key lamps are appended
 * in index order, so a position in the panel's lists matches the number in the object's name. Each
 * chest carries two faces of equal size on one button, the closed one showing and the claimed one
 * hidden. The bottom buttons also start hidden, while the native ad slot starts out in their
 * place.
 */
#include "game/content/LuckyBoxPanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/UserData.h"
#include "game/content/NativeAdViewBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/ButtonChest.h"
#include "game/ui/LuckyBoxPanel.h"

using engine::Color;
using engine::Vector2;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr float kChestSize = 240;
// Leaves a gap of 25 between chests of 240; three columns span 2 * 265 + 240 = 770 of the frame's
// 1000.
constexpr float kChestSpacing = 265;
constexpr Color kWood{0.62f, 0.38f, 0.2f, 1};

ButtonChest* Chest(engine::Transform* parent, int index) {
    // The remainder gives the column 0 to 2, and subtracting 1 centres the row on x = 0. Index 5
    // is column 2, so x = 265.
    const float x = static_cast<float>(index % 3 - 1) * kChestSpacing;
    // The integer division has to happen before the cast to give a whole row. Index 5 is row 1, so
    // y = 340 - 265 = 75.
    const float y = 340 - static_cast<float>(index / 3) * kChestSpacing;
    engine::Button* button = ScreenKit::Pressable(
        UiKit::ButtonWith("ButtonChest" + std::to_string(index), parent, kCentre, {x, y},
                          {kChestSize, kChestSize}, "card_chest", ScreenKit::Colors::Card));
    auto* chest = button->GetGameObject()->AddComponent<ButtonChest>();
    chest->_btnChest = button;

    // The closed chest: a lid over a box with a lock.
    engine::RectTransform* closed =
        UiKit::Rect("ChestImg", button->GetTransform(), kCentre, {0, 0}, {kChestSize, kChestSize});
    // The parts are created from back to front. The box reaches up to y = 20 and the lid down to y
    // = 8, so they overlap without a gap, and the lock, from -16 to 32, bridges the two.
    ScreenKit::Decor("Box", closed, kCentre, {0, -30}, {170, 100}, "rect_box", kWood);
    ScreenKit::Decor("Lid", closed, kCentre, {0, 40}, {186, 64}, "lid", Color{0.72f, 0.45f, 0.24f, 1});
    ScreenKit::Decor("Band", closed, kCentre, {0, -10}, {186, 16}, "rect_band", UiKit::Palette::Gold);
    ScreenKit::Decor("Lock", closed, kCentre, {0, 8}, {40, 48}, "lock", UiKit::Palette::Gold);
    chest->_chestImg = closed->GetGameObject();

    engine::RectTransform* opened =
        UiKit::Rect("CoinClaimed", button->GetTransform(), kCentre, {0, 0}, {kChestSize, kChestSize});
    ScreenKit::CoinIcon("Coin", opened, kCentre, {0, 30}, 110);
    chest->_coinClaimedTMP =
        ScreenKit::Caption("Amount", opened, {0, -70}, {230, 70}, "0", 54, ScreenKit::Colors::Ink);
    // Only this face is switched off; the closed one stays active, so a new chest shows as closed.
    opened->GetGameObject()->SetActive(false);
    chest->_coinClaimedObj = opened->GetGameObject();
    return chest;
}

}  // namespace

LuckyBoxPanel* LuckyBoxPanelBuilder::Build(engine::Transform* canvas) {
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<LuckyBoxPanel>("LuckyBoxPanel", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_scale");

    engine::RectTransform* frame = ScreenKit::Frame(content, {1000, 1380}, "LUCKY BOX", UiKit::Palette::Gold);
    // Raises the frame with all its children. The native ad slot is a child of the content
    // instead, so it keeps its place at the bottom.
    frame->SetAnchoredPosition({0, 180});
    panel->_maxCoinClaimedTMP =
        ScreenKit::Caption("MaxPrice", frame, {0, 560}, {800, 80}, "Max price 0", 56, ScreenKit::Colors::Ink);

    // The count is tied to the grid in Chest: a tenth chest would land at y = 340 - 3 * 265 =
    // -455, on top of the key lamps at -430.
    for (int i = 0; i < 9; ++i) panel->_buttonChests.emplace_back(Chest(frame, i));

    // One lamp per key that can be held: a dim socket with a lit key over it.
    for (int i = 0; i < UserData::kMaxKeys; ++i) {
        // Subtracting 1 centres a row of exactly three lamps, at x = -130, 0 and 130. Another
        // kMaxKeys would need another offset here.
        const float x = static_cast<float>(i - 1) * 130;
        ScreenKit::Decor("KeySocket" + std::to_string(i), frame, kCentre, {x, -430}, {110, 110}, "circle",
                         Color{0.16f, 0.18f, 0.34f, 0.25f});
        // Has the socket's position and size, so hiding this one object uncovers the dim socket.
        // The key's parts are its children and vanish with it.
        engine::Image* lit = ScreenKit::Decor("KeyOn" + std::to_string(i), frame, kCentre, {x, -430},
                                              {110, 110}, "circle_key", UiKit::Palette::Gold);
        // A key: a ring for the bow, a shaft and two teeth.
        engine::Transform* key = lit->GetTransform();
        ScreenKit::Decor("Bow", key, kCentre, {-22, 0}, {44, 44}, "circle", ScreenKit::Colors::Ink);
        // Uses the lamp's own gold, so the 44 wide disc beneath it looks like a ring 12 thick.
        ScreenKit::Decor("Hole", key, kCentre, {-22, 0}, {20, 20}, "circle", UiKit::Palette::Gold);
        // Runs from x = -10 to 38 and so starts inside the bow, which ends at x = 0.
        ScreenKit::Decor("Shaft", key, kCentre, {14, 0}, {48, 10}, "rect", ScreenKit::Colors::Ink);
        ScreenKit::Decor("Tooth1", key, kCentre, {30, -10}, {8, 14}, "rect", ScreenKit::Colors::Ink);
        ScreenKit::Decor("Tooth2", key, kCentre, {18, -10}, {8, 12}, "rect", ScreenKit::Colors::Ink);
        panel->_keyOn.emplace_back(lit->GetGameObject());
    }

    // The two buttons share one row: at x = -220 and 220 with a width of 400 they leave a gap of
    // 40 between them.
    engine::Button* get3 = ScreenKit::Pressable(UiKit::ButtonWith(
        "BtnGet3Key", frame, kCentre, {-220, -580}, {400, 150}, "btn_keys", UiKit::Palette::Reward));
    // Shifted right to make room for the ad mark at the button's left side.
    ScreenKit::Caption("Label", get3->GetTransform(), {40, 4}, {300, 140}, "+3 KEYS", 56,
                       UiKit::Palette::Cream);
    ScreenKit::AdMark("IconAds", get3->GetTransform(), {-130, 0}, {110, 56});
    panel->_btnGet3Key = get3;
    panel->_btnContinue = ScreenKit::Pressable(ScreenKit::TextButton(
        "BtnContinue", frame, kCentre, {220, -580}, {400, 150}, UiKit::Palette::Melee, "CONTINUE", 56));
    // Both buttons have to be activated before the player can use them, and the slot built below
    // has to give way then.
    get3->GetGameObject()->SetActive(false);
    panel->_btnContinue->GetGameObject()->SetActive(false);

    // In the place of the bottom buttons while keys are left.
    engine::GameObject* native =
        ScreenKit::NativeSlot("NativeAds", content, {0.5f, 0}, {0, 190}, {1000, 250});
    // The "Sponsored" caption stands until the ad is shown.
    NativeAdViewBuilder::AddNativeAds(native, {1000, 250},
                                      native->GetTransform()->Find("Sponsored")->GetGameObject());
    // The ad view and its ad component sit on the slot itself, so switching this one object covers
    // the ad and its caption. The wiring above relies on NativeSlot making a child named
    // "Sponsored".
    panel->_objNativeAds = native;
    return panel;
}

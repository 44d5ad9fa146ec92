/*
 * Creates the canvas with its screens and registers them with the interface manager. Build makes
 * the root, then the heads-up panel and the arena panel from the local helpers, then takes the
 * remaining screens from ScreensContent, and passes the collected list to the manager at the end.
 * The helpers create objects and store references in the panels; parts that depend on the state of
 * play start switched off. Click handling is not set up here.
 */
#include "game/content/GameUi.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/NativeAdViewBuilder.h"
#include "game/content/ScreenKit.h"
#include "game/content/ScreensContent.h"
#include "game/content/UiKit.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/ArenaPanel.h"
#include "game/ui/BuyUnitButton.h"
#include "game/ui/CoinUI.h"
#include "game/ui/GamePanel.h"
#include "game/ui/PanelLevelScreens.h"

using com::zelk::ui::runtime::PanelBase;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Text;
using engine::Transform;
using engine::Vector2;
using Palette = UiKit::Palette;

namespace {

// Anchors are fractions of the parent, from {0, 0} at the bottom left to {1, 1} at the top right.
// Positions are offsets from them, so items at the top have a negative y and items at the right a
// negative x.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kBottom{0.5f, 0};
constexpr Vector2 kBottomLeft{0, 0};
constexpr Vector2 kBottomRight{1, 0};

// Prefix "KeyOn" and number 2 give "KeyOn2".
std::string Numbered(const char* prefix, int number) {
    std::string name = prefix;
    name += std::to_string(number);
    return name;
}

// A label with a soft drop shadow, readable over the sky and the grass alike.
Text* ShadowedLabel(const std::string& name, Transform* parent, Vector2 position, Vector2 size,
                    const std::string& text, float fontSize, Color color = Palette::Cream) {
    // Made before the label so that it lies behind it, 3 units to the right and 4 down. The caller
    // gets the front label.
    UiKit::Label(name + "Shadow", parent, position + Vector2{3, -4}, size, text, fontSize, Palette::Shadow);
    return UiKit::Label(name, parent, position, size, text, fontSize, color);
}

// A native-ad slot: its frame with a "Sponsored" placeholder until its ad shows.
GameObject* NativeBlock(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                        Vector2 size) {
    // The frame is slightly see-through, and its size sets that of everything inside.
    Image* frame =
        ScreenKit::Decor(name, parent, anchor, position, size, "panel_native_ad", Color{1, 1, 1, 0.92f});
    // Scaled from the slot: a size of 1000 by 170 gives a box of 900 by 68 and a font size of 34.
    Text* placeholder =
        ScreenKit::Caption("Sponsored", frame->GetTransform(), {0, 0}, {size.x * 0.9f, size.y * 0.4f},
                           "Sponsored", size.y * 0.2f, ScreenKit::Colors::Locked, false);
    // The placeholder's object is handed over so that the ad code can reach it.
    NativeAdViewBuilder::AddNativeAds(frame->GetGameObject(), size, placeholder->GetGameObject());
    return frame->GetGameObject();
}

// A key of the key board: a ring and a shaft with its bit.
GameObject* KeyIcon(const std::string& name, Transform* parent, Vector2 position, Color color) {
    // The shaft's top, at 6, reaches over the bow's lower edge, at -4, so the two look joined. The
    // bit runs from 1 to 17 across and sticks out of a shaft that ends at 6.
    RectTransform* key = UiKit::Rect(name, parent, kCentre, position, {70, 80});
    UiKit::Picture("Bow", key, kCentre, {0, 18}, {44, 44}, "circle", color)->SetRaycastTarget(false);
    // Painted in a fixed navy whatever the key's colour, so that the disc reads as a ring.
    UiKit::Picture("Hole", key, kCentre, {0, 18}, {18, 18}, "circle", Palette::Navy)->SetRaycastTarget(false);
    UiKit::Picture("Shaft", key, kCentre, {0, -14}, {12, 40}, "rect", color)->SetRaycastTarget(false);
    UiKit::Picture("Bit", key, kCentre, {9, -26}, {16, 9}, "rect", color)->SetRaycastTarget(false);
    return key->GetGameObject();
}

// Builds the heads-up screen in two layers: the HUD root holds what the hide button can switch
// off, and the content holds what must stay outside it, such as the flying coins, the ad slots and
// that button.
GamePanel* BuildGamePanel(Transform* canvas) {
    RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<GamePanel>("GamePanel", canvas, &content);
    UiKit::AddAnimation(panel, "slide_down");
    // Stretched over the whole content, so anchors inside it act like anchors on the content.
    RectTransform* hud = UiKit::Stretch("HUD", content);
    panel->_gbUIHiden = hud->GetGameObject();

    Image* plate =
        UiKit::Picture("LevelPlate", hud, kTop, {-20, -110}, {360, 108}, "panel_level", Palette::Navy);
    // The plates and icons of this screen ignore touches, so they do not take them from what lies
    // below.
    plate->SetRaycastTarget(false);
    panel->_tmpLevel = ShadowedLabel("Level", plate->GetTransform(), {0, 0}, {340, 100}, "Level 1", 58);

    Image* bar =
        UiKit::Picture("CoinBar", hud, kTopRight, {-165, -110}, {290, 84}, "bar_counter", Palette::NavySoft);
    bar->SetRaycastTarget(false);
    auto* coins = bar->GetGameObject()->AddComponent<CoinUI>();
    Image* icon = ScreenKit::CoinIcon("CoinIcon", bar->GetTransform(), {0, 0.5f}, {10, 0}, 100);
    // The icon of the counter is the point the flying coins head for.
    coins->_target = icon->GetTransform();
    coins->_tmpCoin = ShadowedLabel("Amount", bar->GetTransform(), {30, 0}, {220, 80}, "0", 50);
    // An empty point at the middle of the content. As it is not under the coin bar, the coins are
    // free to move across the whole screen.
    RectTransform* fly = UiKit::Rect("CoinFly", content, kCentre, {0, 0}, {0, 0});
    coins->_coinParent = fly;
    // A fixed supply of icons made in advance and hidden, so that no objects need creating when
    // coins fly.
    for (int i = 0; i < GameUi::kCoinIcons; ++i) {
        Image* flying = ScreenKit::CoinIcon(Numbered("Coin", i), fly, kCentre, {0, 0}, 80);
        flying->GetGameObject()->SetActive(false);
        coins->_transCoins.emplace_back(flying->GetRectTransform());
    }
    panel->_coinUI = coins;

    // Rests beyond the right edge; a picked-up key slides it in.
    RectTransform* keyHolder = UiKit::Rect("KeyHolder", hud, kTopRight, {-24, -236}, {0, 0});
    Image* keys = UiKit::Picture("KeyBoard", keyHolder, kCentre, {GamePanel::kKeyBoardRestX, 0}, {300, 110},
                                 "panel_keys", Palette::NavySoft);
    keys->SetRaycastTarget(false);
    // With the pivot at the right middle, the board's x is the place of its right edge.
    keys->GetRectTransform()->SetPivot({1, 0.5f});
    panel->_keyBoard = keys->GetRectTransform();
    // Each slot stacks three things at one spot: a glow, a dim key and a lit key. The glow and the
    // lit key are added in the same pass, so index i means the same slot in both lists.
    for (int i = 0; i < 3; ++i) {
        // Gives x positions of -100, 0 and 100, evenly spread over the 300-wide board.
        const Vector2 at{-100 + 100 * static_cast<float>(i), 0};
        Image* glow = UiKit::Picture(Numbered("KeyEffect", i), keys->GetTransform(), kCentre, at, {96, 96},
                                     "circle", Color{1.0f, 0.9f, 0.4f, 0.45f});
        glow->SetRaycastTarget(false);
        glow->GetGameObject()->SetActive(false);
        panel->_particlesKey.emplace_back(glow->GetGameObject());
        // The dim key stays on and is not stored; the lit one made after it covers it when
        // switched on.
        KeyIcon(Numbered("KeySlot", i), keys->GetTransform(), at, Color{0.3f, 0.34f, 0.55f, 1});
        GameObject* lit = KeyIcon(Numbered("KeyOn", i), keys->GetTransform(), at, Palette::Gold);
        lit->SetActive(false);
        panel->_keyOn.emplace_back(lit);
    }

    // The native ads' components go on these slots.
    panel->_objNativeAdsTop = NativeBlock("NativeAdsTop", content, kTop, {0, -300}, {1000, 170});
    panel->_objNativeAdsBottom = NativeBlock("NativeAdsBottom", content, kBottom, {0, 110}, {1000, 200});
    // Both slots start hidden, although their ad components are already attached.
    panel->_objNativeAdsTop->SetActive(false);
    panel->_objNativeAdsBottom->SetActive(false);

    // Outside the part it hides, so the interface can come back.
    engine::Button* eye = UiKit::ButtonWith(GameUi::kBtnHiddenUi, content, kTopLeft, {90, -110}, {112, 104},
                                            "btn_round", Palette::NavySoft);
    UiKit::Picture("Eye", eye->GetTransform(), kCentre, {0, 4}, {62, 36}, "circle", Palette::Cream)
        ->SetRaycastTarget(false);
    UiKit::Picture("Pupil", eye->GetTransform(), kCentre, {0, 4}, {24, 24}, "circle", Palette::Navy)
        ->SetRaycastTarget(false);
    panel->_btnHiddenUi = eye;
    return panel;
}

// Builds either buy button. The flag picks the picture, colour and title, and is also stored in
// the component so that it knows which kind it sells.
BuyUnitButton* BuildBuyButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                              bool isMelee) {
    const Vector2 size{380, 196};
    engine::Button* face =
        UiKit::ButtonWith(name, parent, anchor, position, size, isMelee ? "btn_buy_melee" : "btn_buy_range",
                          isMelee ? Palette::Melee : Palette::Ranged);
    Transform* t = face->GetTransform();
    auto* buy = face->GetGameObject()->AddComponent<BuyUnitButton>();
    buy->_isMelee = isMelee;
    buy->_btnBuy = face;
    ShadowedLabel("Title", t, {0, 46}, {360, 70}, isMelee ? "<b>MELEE</b>" : "<b>RANGED</b>", 50);

    // The free, coin and ad parts lie on the same spot below the title, so at most one should be
    // on at a time.
    RectTransform* free = UiKit::Rect("Free", t, kCentre, {0, -40}, {360, 70});
    ShadowedLabel("Label", free, {0, 0}, {360, 70}, "<b>FREE</b>", 48, Palette::Gold);
    // A child of the free part, so it disappears with it. Its 120 up from a parent at -40 is 80
    // above the button's middle, and with 160 across that puts it at the upper right corner.
    Image* badge = UiKit::Picture("Count", free, kCentre, {160, 120}, {72, 72}, "circle", Palette::Fight);
    badge->SetRaycastTarget(false);
    buy->_tmpAmountFree = UiKit::Label("Amount", badge->GetTransform(), {0, 0}, {72, 72}, "0", 40);
    buy->_objFree = free->GetGameObject();

    RectTransform* coin = UiKit::Rect("Coin", t, kCentre, {0, -40}, {360, 70});
    ScreenKit::CoinIcon("Icon", coin, kCentre, {-80, 0}, 58);
    buy->_tmpPriceCoin = ShadowedLabel("Price", coin, {30, 0}, {220, 70}, "0", 48);
    buy->_objCoin = coin->GetGameObject();

    buy->_objAds = ScreenKit::AdMark("Ads", t, {0, -40}, {150, 58});
    // No offer shows until the button's state is set from outside this builder.
    free->GetGameObject()->SetActive(false);
    coin->GetGameObject()->SetActive(false);
    buy->_objAds->SetActive(false);
    return buy;
}

// Builds the screen for preparing a fight: the two buy buttons in the lower corners, the fight and
// team buttons above them, the coin offer between them and the first hint. It all hangs on one
// stretched root, stored in the panel so the whole set can be switched together.
ArenaPanel* BuildArenaPanel(Transform* canvas) {
    RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<ArenaPanel>("ArenaPanel", canvas, &content);
    UiKit::AddAnimation(panel, "slide_up");
    RectTransform* ui = UiKit::Stretch("ArenaUI", content);
    panel->UI = ui->GetGameObject();

    // The two buttons mirror each other: the same height, with x counted from opposite corners.
    panel->_btnBuyMelee = BuildBuyButton(GameUi::kBtnBuyMelee, ui, kBottomLeft, {215, 240}, true);
    panel->_btnBuyRanged = BuildBuyButton(GameUi::kBtnBuyRanged, ui, kBottomRight, {-215, 240}, false);

    engine::Button* fight =
        UiKit::ButtonWith(GameUi::kBtnFight, ui, kBottom, {0, 500}, {470, 176}, "btn_fight", Palette::Fight);
    ShadowedLabel("Label", fight->GetTransform(), {0, 4}, {450, 150}, "<b>FIGHT!</b>", 84);
    panel->_btnFight = fight;

    engine::Button* team = UiKit::ButtonWith(GameUi::kBtnCharacter, ui, kBottomLeft, {110, 500}, {150, 150},
                                             "btn_character", Palette::Violet);
    // Three heads of a team.
    for (int i = 0; i < 3; ++i)
        UiKit::Picture(Numbered("Head", i), team->GetTransform(), kCentre,
                       {-34 + 34 * static_cast<float>(i), i == 1 ? 28.0f : 16.0f}, {40, 40}, "circle",
                       Palette::Cream)
            ->SetRaycastTarget(false);
    ShadowedLabel("Label", team->GetTransform(), {0, -40}, {150, 50}, "<b>TEAM</b>", 34);
    panel->_btnCharacter = team;

    engine::Button* coinAds = UiKit::ButtonWith(GameUi::kBtnBuyCoinByAds, ui, kBottom, {0, 240}, {236, 196},
                                                "btn_coin_ads", Palette::Reward);
    ScreenKit::CoinIcon("Icon", coinAds->GetTransform(), kCentre, {-62, 34}, 60);
    panel->_tmpCoin = ShadowedLabel("Amount", coinAds->GetTransform(), {26, 34}, {150, 64}, "0", 44);
    ScreenKit::AdMark("Ads", coinAds->GetTransform(), {0, -44}, {150, 54});
    // Hidden at first; the panel keeps the button so the offer can be switched on.
    coinAds->GetGameObject()->SetActive(false);
    panel->_btnBuyCoinbyAds = coinAds;

    // The first level's hint: a bubble over the melee button.
    RectTransform* tut = UiKit::Rect("TutorialBuy", ui, kBottomLeft, {330, 430}, {0, 0});
    Image* bubble = UiKit::Picture("Bubble", tut, kCentre, {0, 0}, {560, 96}, "panel_tip", Palette::Cream);
    bubble->SetRaycastTarget(false);
    UiKit::Label("Label", bubble->GetTransform(), {0, 0}, {540, 90}, "<b>Tap to buy a fighter!</b>", 42,
                 Palette::Navy);
    // The tail's -115 from the hint's 330 gives 215, the x of the melee button, so the bubble
    // points at it. Moving either one means adjusting this offset.
    UiKit::Picture("Tail", tut, kCentre, {-115, -58}, {34, 34}, "circle", Palette::Cream)
        ->SetRaycastTarget(false);
    panel->_gbTut = tut->GetGameObject();
    // Stays hidden until the panel's code turns it on.
    panel->_gbTut->SetActive(false);
    return panel;
}

}  // namespace

// Builds all screens for one mode. The mode matters in one place: ScreensContent is told whether
// this is a normal battle.
void GameUi::Build(ModeBattle mode) {
    RectTransform* root = RectTransform::Create("Canvas");
    root->GetGameObject()->SetLayer(engine::LayerMask::NameToLayer("UI"));
    root->GetGameObject()->AddComponent<engine::CanvasScaler>();
    root->GetGameObject()->AddComponent<engine::Canvas>();

    // The home screen and its settings go beneath the heads-up and arena screens, the card, the
    // collection and the result screens above them.
    std::vector<PanelBase*> panels;
    // The order of the list follows the order of creation under the canvas: these two first, then
    // the other screens in the order Panels gives them.
    panels.push_back(BuildGamePanel(root));
    panels.push_back(BuildArenaPanel(root));
    ScreensContent::Screens screens = ScreensContent::Build(root, mode == ModeBattle::Normal);
    for (PanelBase* panel : screens.Panels()) panels.push_back(panel);

    GameObject* managerObject = GameObject::Create("UIManager");
    auto* manager = managerObject->AddComponent<com::zelk::ui::runtime::UIManager>();
    // Comes after all panels are built, since the manager is given the finished list.
    manager->SetPanels(panels);
    // Shares the manager's object, so both exist for the same time.
    managerObject->AddComponent<PanelLevelScreens>();
}

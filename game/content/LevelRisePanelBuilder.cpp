/*
 * Builds the level-reward popup: a dimmed backdrop, a titled frame and one row for each rung of
 * the ladder. Build copies the ladder data into the panel and has Rung make the rows from the top
 * down, while ClaimButton makes the two claim buttons of a row. The rows get only an index and a
 * height, so their level and coin texts are placeholders. Data and rows run in opposite
 * directions, which code that pairs them must respect.
 */
#include "game/content/LevelRisePanelBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/LevelRisePanel.h"
#include "game/ui/LevelRiseUnit.h"

using engine::Color;
using engine::Vector2;

namespace {

constexpr Vector2 kCentre{0.5f, 0.5f};
// Less than the spacing of 132, so neighbouring cards stay 8 apart while the bar pieces, which are
// as high as the spacing, touch.
constexpr float kRungHeight = 124;
// The bar's pieces meet from rung to rung.
constexpr float kRungSpacing = 132;
// Measured from the row's centre. The 34 wide bar spans -337 to -303 and the card starts at -290,
// so 13 units lie between them.
constexpr float kBarX = -320;

// Makes a claim button and hands its amount text back through the last parameter, which must not
// be null. Coin and amount are placed from the right edge, so extra width opens up on the left: at
// 210 wide the coin is at x -45, at 270 it is at -15, which makes room for the ad mark.
engine::Button* ClaimButton(const char* name, const char* sprite, engine::Transform* parent, float x,
                            float width, Color color, engine::Text** amount) {
    engine::Button* button =
        ScreenKit::Pressable(UiKit::ButtonWith(name, parent, kCentre, {x, 0}, {width, 92}, sprite, color));
    const float half = width / 2;
    ScreenKit::CoinIcon("Coin", button->GetTransform(), kCentre, {half - 150, 2}, 50);
    *amount = ScreenKit::Caption("Amount", button->GetTransform(), {half - 64, 2}, {110, 80}, "0", 40,
                                 UiKit::Palette::Cream);
    return button;
}

// Makes one row and stores in its LevelRiseUnit the parts that will change. The index only goes
// into the object's name; y is the row's centre within the frame.
LevelRiseUnit* Rung(engine::Transform* frame, int index, float y) {
    engine::RectTransform* root =
        UiKit::Rect("LevelRiseUnit" + std::to_string(index), frame, kCentre, {0, y}, {900, kRungHeight});
    auto* unit = root->GetGameObject()->AddComponent<LevelRiseUnit>();

    engine::Image* track = ScreenKit::Decor("Progress", root, kCentre, {kBarX, 0}, {34, kRungSpacing},
                                            "bar_track", Color{0.16f, 0.18f, 0.34f, 0.25f});
    engine::Image* fill = ScreenKit::Decor("Fill", track->GetTransform(), kCentre, {0, 0}, {34, kRungSpacing},
                                           "bar_fill", UiKit::Palette::Reward);
    // Filled upwards from the bottom, because the ladder climbs: the lowest level is the lowest
    // row.
    fill->SetType(engine::Image::Type::Filled);
    fill->SetFillMethod(engine::Image::FillMethod::Vertical);
    fill->SetFillOrigin(static_cast<int>(engine::Image::OriginVertical::Bottom));
    unit->_progressImgFill = fill;
    unit->_progressRect = track->GetRectTransform();

    // Measured from the bar's bottom: the panel sets its height to the fill's.
    engine::Text* marker = ScreenKit::Caption("CurrentLevel", track->GetTransform(), {-100, 0}, {120, 56},
                                              "Lv.1", 44, ScreenKit::Colors::Badge);
    // Caption places text from the parent's centre, so the anchors are moved to the bottom edge
    // afterwards. With the 132 high bar, a y of 66 then puts the marker level with a half-filled
    // bar.
    marker->GetRectTransform()->SetAnchorMin({0.5f, 0});
    marker->GetRectTransform()->SetAnchorMax({0.5f, 0});
    ScreenKit::Caption("Arrow", marker->GetTransform(), {62, 0}, {30, 40}, "\xE2\x96\xB6", 26,
                       ScreenKit::Colors::Badge, false);
    // The arrow is a child and is hidden with it.
    marker->GetGameObject()->SetActive(false);
    unit->_currentLevelTMP = marker;

    engine::Image* card = ScreenKit::Decor("Card", root, kCentre, {80, 0}, {740, kRungHeight}, "panel_rung",
                                           ScreenKit::Colors::Card);
    engine::Image* pill = ScreenKit::Decor("LevelPlate", card->GetTransform(), kCentre, {-270, 0}, {170, 80},
                                           "bar_level", UiKit::Palette::Gold);
    unit->_levelTMP = ScreenKit::Caption("Level", pill->GetTransform(), {0, 2}, {170, 80}, "LV.0", 46,
                                         ScreenKit::Colors::Ink);

    // The padlock covers x 105 to 195 of the card and the ads button 85 to 355, so they overlap;
    // which of them shows is not settled here.
    unit->_lockObj = ScreenKit::Padlock("Lock", card->GetTransform(), {150, 0}, 90, ScreenKit::Colors::Locked,
                                        ScreenKit::Colors::Card);
    engine::Text* free = nullptr;
    unit->_btnClaimCoinNormal = ClaimButton("BtnClaimCoinNormal", "btn_claim_free", card->GetTransform(), -40,
                                            210, UiKit::Palette::Reward, &free);
    unit->_coinClaimNormalTMP = free;
    engine::Text* byAds = nullptr;
    engine::Button* ads = ClaimButton("BtnClaimCoinByAds", "btn_claim_ads", card->GetTransform(), 220, 270,
                                      UiKit::Palette::Violet, &byAds);
    ScreenKit::AdMark("Ads", ads->GetTransform(), {-85, 0}, {100, 42});
    unit->_btnClaimCoinByAds = ads;
    unit->_coinClaimByAdsTMP = byAds;
    return unit;
}

}  // namespace

LevelRisePanel* LevelRisePanelBuilder::Build(engine::Transform* canvas,
                                             const std::vector<LevelRiseData>& rungs) {
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<LevelRisePanel>("LevelRisePanel", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_scale");

    engine::RectTransform* frame =
        ScreenKit::Frame(content, {1000, 1600}, "LEVEL REWARDS", UiKit::Palette::Reward);
    panel->_btnClose = ScreenKit::Pressable(ScreenKit::CloseButton("BtnClose", frame));

    // Kept in the given order, lowest level first.
    panel->_levelRiseDatas = rungs;
    // Top down: the first rung object takes the last entry.
    const float top = -50 + kRungSpacing * (static_cast<float>(rungs.size()) - 1) / 2;
    // The rows are centred on y -50. With 5 rungs the top is -50 + 132 * 4 / 2 = 214, and the rows
    // stand at 214, 82, -50, -182 and -314. Row 0 belongs to entry 4, and row i to entry size - 1
    // - i. An empty ladder makes no rows, and the count is turned into a float before 1 is taken
    // off, so it can't wrap around.
    for (size_t i = 0; i < rungs.size(); ++i)
        panel->LevelRiseUnits.emplace_back(
            Rung(frame, static_cast<int>(i), top - kRungSpacing * static_cast<float>(i)));
    return panel;
}

/*
 * Builds the boss screen and fills in the data it needs, but creates no boss buttons itself. Build
 * lays out the frame, the purse and an empty grid, then gives the panel the grid, the button
 * template and one BossData per boss. PictureOf finds each boss's skeleton through its fighter
 * data.
 */
#include "game/content/BossFightPanelBuilder.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterDataSO.h"
#include "game/content/BossFightButtonTemplate.h"
#include "game/content/HomeRewards.h"
#include "game/content/ScreenKit.h"
#include "game/content/UiKit.h"
#include "game/ui/BossFightPanel.h"

using engine::Vector2;

namespace {

// Loads the fighter's data by a path made from its kind and takes the skeleton out of it. The
// result is null both when the data is not found and when the asset it holds is of another type,
// since the dynamic cast then gives null.
std::shared_ptr<engine::skeleton::SkeletonDataAsset> PictureOf(CharacterID kind) {
    auto data = engine::Resources::LoadAsset<CharacterDataSO>(std::string("CharacterData/") +
                                                              std::string(ToString(kind)));
    return data ? std::dynamic_pointer_cast<engine::skeleton::SkeletonDataAsset>(data->SkeletonDataAsset)
                : nullptr;
}

}  // namespace

BossFightPanel* BossFightPanelBuilder::Build(engine::Transform* canvas, const HomeRewards& rewards) {
    // UiKit::Panel sets this through the pointer passed to it; everything that belongs in the
    // popup goes under it, while the dimming goes on the panel object itself.
    engine::RectTransform* content = nullptr;
    auto* panel = UiKit::Panel<BossFightPanel>("BossFightPanel", canvas, &content);
    ScreenKit::Dim(panel->GetGameObject());
    UiKit::AddAnimation(panel, "popup_scale");

    engine::RectTransform* frame =
        ScreenKit::Frame(content, {1000, 1600}, "BOSS FIGHT", UiKit::Palette::Fight);
    panel->_btnBack = ScreenKit::Pressable(ScreenKit::CloseButton("BtnBack", frame));

    engine::Image* purse = ScreenKit::Decor("CoinBar", frame, {0.5f, 1}, {0, -200}, {380, 90}, "bar_counter",
                                            UiKit::Palette::Navy);
    ScreenKit::CoinIcon("Coin", purse->GetTransform(), {0, 0.5f}, {20, 0}, 100);
    panel->currentCoin_tmp = ScreenKit::Caption("CurrentCoin", purse->GetTransform(), {30, 2}, {280, 84}, "0",
                                                52, UiKit::Palette::Cream);

    engine::RectTransform* holder = UiKit::Rect("BtnHolder", frame, {0.5f, 0.5f}, {0, -150}, {900, 1270});
    auto* grid = holder->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    // Two columns take 2 * 420 + 40 = 880 of the 900 width. Three rows take 20 + 3 * 360 + 2 * 40
    // = 1180 of the 1270 height, so the area holds six buttons and a fourth row would run out of
    // it.
    grid->SetCellSize(BossFightButtonTemplate::kSize);
    grid->SetSpacing({40, 40});
    grid->SetColumns(2);
    grid->SetTopPadding(20);
    panel->_btnHolder = holder;
    panel->_btnBossFightPref = BossFightButtonTemplate::Make();

    // The order of the rewards data is kept, and a boss without a picture is still added, so index
    // i in the panel is boss i in the rewards.
    for (const HomeRewards::Boss& boss : rewards.Bosses) {
        BossData data;
        data.BossSpr = PictureOf(boss.Picture);
        data.LevelUnlock = boss.LevelUnlock;
        panel->_bossDatas.push_back(std::move(data));
    }
    return panel;
}

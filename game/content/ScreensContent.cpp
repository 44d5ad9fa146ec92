/*
 * Fills a scene's canvas with the screens around the levels and hands them back as raw pointers in
 * one struct. Build makes the home screen and its four popups only when asked, then the card, the
 * collection and the two result screens, and Panels turns the struct into a list. Sibling order in
 * the canvas decides which screen covers which, so the order of the calls in Build matters.
 */
#include "game/content/ScreensContent.h"

#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/content/BossFightPanelBuilder.h"
#include "game/content/CollectionPanelBuilder.h"
#include "game/content/CompletePanelBuilder.h"
#include "game/content/DailyChallengePanelBuilder.h"
#include "game/content/HomePanelBuilder.h"
#include "game/content/HomeRewards.h"
#include "game/content/LevelRisePanelBuilder.h"
#include "game/content/LosePanelBuilder.h"
#include "game/content/NewCharacterPanelBuilder.h"
#include "game/content/SettingsPanelBuilder.h"
#include "game/ui/BossFightPanel.h"
#include "game/ui/CompletePanel.h"
#include "game/ui/DailyChallengePanel.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LevelRisePanel.h"
#include "game/ui/LosePanel.h"
#include "game/ui/NewCharacterPanel.h"
#include "game/ui/PanelListCharacter.h"
#include "game/ui/SettingsPanel.h"

using com::zelk::ui::runtime::PanelBase;

// Screens that were not built stay null and are skipped: without the home screen the list holds
// just newCharacter, collection, complete and lose.
std::vector<PanelBase*> ScreensContent::Screens::Panels() const {
    std::vector<PanelBase*> out;
    for (PanelBase* p : std::initializer_list<PanelBase*>{
             home, settings, bossFight, dailyChallenge, levelRise, newCharacter, collection, complete, lose})
        if (p) out.push_back(p);
    return out;
}

ScreensContent::Screens ScreensContent::Build(engine::Transform* canvas, bool withHome, bool withLevelField) {
    Screens s;
    if (withHome) {
        std::shared_ptr<const HomeRewards> rewards =
            engine::Resources::LoadAsset<HomeRewards>(HomeRewards::kAssetName);
        // With no such asset the defaults of HomeRewards apply, so the builders below can
        // dereference rewards without a check.
        if (!rewards) rewards = std::make_shared<const HomeRewards>();
        s.settings = SettingsPanelBuilder::Build(canvas);
        s.bossFight = BossFightPanelBuilder::Build(canvas, *rewards);
        s.dailyChallenge = DailyChallengePanelBuilder::Build(canvas, rewards->MaxFreePlays);
        s.levelRise = LevelRisePanelBuilder::Build(canvas, rewards->LevelRise);
        // Beneath the heads-up and arena screens that the canvas may already hold; the home screen's
        // popups sit on it, so they go right above it, in this order from the bottom.
        const std::vector<PanelBase*> popups = {s.settings, s.bossFight, s.dailyChallenge, s.levelRise};
        // Each call moves its panel to the very bottom, so the walk runs backwards: levelRise goes
        // first and ends highest of the four, settings goes last and ends lowest.
        for (auto it = popups.rbegin(); it != popups.rend(); ++it) (*it)->GetTransform()->SetAsFirstSibling();
        s.home = HomePanelBuilder::Build(canvas, withLevelField);
        // Has to follow the loop, since the last panel moved to first place lies beneath all the
        // others.
        s.home->GetTransform()->SetAsFirstSibling();
    }
    s.newCharacter = NewCharacterPanelBuilder::Build(canvas);
    s.collection = CollectionPanelBuilder::Build(canvas);
    s.complete = CompletePanelBuilder::Build(canvas);
    s.lose = LosePanelBuilder::Build(canvas);
    return s;
}

/*
 * Fills a popup card with one fighter's animation, attack and health, found by ID in the game
 * configuration. Show raises the panel and its medium rectangle ad before it looks the fighter up,
 * so closing works even for an ID without data. Both buttons lead to OnCloseClicked.
 */
#include "game/ui/NewCharacterPanel.h"

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonDataAsset.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SoundManager.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/SkeletonGraphicFigure.h"

using Zelk::Service::AdPosition;
using Zelk::Service::AdsService;
using Zelk::Service::InterstitialPosition;

void NewCharacterPanel::Start() {
    if (engine::Button* button = _btnContinue.Get())
        button->OnClick().AddListener(*this, [this] { OnCloseClicked(); });
    if (engine::Button* button = _btnBack.Get())
        button->OnClick().AddListener(*this, [this] { OnCloseClicked(); });
}

void NewCharacterPanel::Show(CharacterID id) {
    PanelBase::Show();
    if (AdsService* ads = AdsService::Instance()) ads->ShowMRec(AdPosition::Custom, true);
    _shownID = id;

    std::shared_ptr<const CharacterDataSO> data;
    if (GameConfig* config = GameConfig::Instance())
        for (const auto& candidate : config->CharacterDatas)
            if (candidate && candidate->ID == id) {
                data = candidate;
                break;
            }
    // With no data for the ID, the card keeps its earlier figure and numbers, though _shownID
    // already holds the new ID.
    if (!data) return;

    if (engine::skeleton::SkeletonGraphic* graphic = _skeletonGraphic.Get()) {
        // The cast gives null for a missing asset or one of another type, and the graphic is then
        // handed null.
        auto skeleton =
            std::dynamic_pointer_cast<engine::skeleton::SkeletonDataAsset>(data->SkeletonDataAsset);
        if (skeleton) skeleton->Clear();
        graphic->SetSkeletonDataAsset(std::move(skeleton));
        graphic->Initialize(true);
    }
    if (SkeletonGraphicFigure* figure = SkeletonGraphicFigure::Of(_skeletonGraphic.Get()))
        figure->ShowKind(id);
    if (Brov::Runtime::SpineAnim* spine = _spineAnim.Get()) spine->SetSpineAnimation(0, "idle", true, {});
    if (engine::Text* text = _tmpAtk.Get()) text->SetText(std::to_string(data->Atk));
    if (engine::Text* text = _tmpHp.Get()) text->SetText(std::to_string(data->Hp));
}

void NewCharacterPanel::Hide() {
    PanelBase::Hide();
    if (AdsService* ads = AdsService::Instance()) ads->HideMRec(false);
}

void NewCharacterPanel::OnCloseClicked() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXButtonUI();
    // The panel and its rectangle ad go first; with a null callback, nothing here waits for the
    // interstitial to end.
    Hide();
    if (AdsService* ads = AdsService::Instance())
        ads->ShowInterstitial(nullptr, "new_character", InterstitialPosition::NewCharacter, false);
}

/*
 * Builds a melee and a ranged list of fighter cards and opens those the player has unlocked. Start
 * wires the buttons and makes the cards once: the configuration's fighters are split by family,
 * sorted by index and given a card each. Show then selects the melee tab and opens cards unlocked
 * since the lists were made. Cards and fighter data sit in parallel lists, where entry i of one
 * belongs to entry i of the other.
 */
#include "game/ui/PanelListCharacter.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/battle/BattleExtensions.h"
#include "game/battle/CharacterID.h"
#include "game/battle/GameConfig.h"
#include "game/battle/SoundManager.h"
#include "game/battle/UserData.h"
#include "game/services/ads/AdsService.h"
#include "game/ui/SkeletonGraphicFigure.h"

using Zelk::Service::AdPosition;
using Zelk::Service::AdsService;
using Zelk::Service::InterstitialPosition;

namespace {

// Gives null when the asset is missing or of another type; the cards are handed that null as it
// is.
std::shared_ptr<engine::skeleton::SkeletonDataAsset> SkeletonOf(const CharacterDataSO& data) {
    return std::dynamic_pointer_cast<engine::skeleton::SkeletonDataAsset>(data.SkeletonDataAsset);
}

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXButtonUI();
}

}  // namespace

void PanelListCharacter::Start() {
    if (engine::Button* exit = _btnExit.Get())
        exit->OnClick().AddListener(*this, [this] { OnExitClicked(); });
    if (engine::Button* melee = _btnMelee.Get())
        melee->OnClick().AddListener(*this, [this] {
            PlayButtonSound();
            SelectTab(true);
        });
    if (engine::Button* ranger = _btnRanger.Get())
        ranger->OnClick().AddListener(*this, [this] {
            PlayButtonSound();
            SelectTab(false);
        });
    LoadButtonChar();
}

void PanelListCharacter::OnExitClicked() {
    PlayButtonSound();
    Hide();
    if (AdsService* ads = AdsService::Instance())
        ads->ShowInterstitial(nullptr, "list_character", InterstitialPosition::ClosePopup, false);
}

// The map keyed by index both sorts the family and drops duplicates, because emplace keeps the
// first entry and returns false for a second. Negative indexes are left out. Indexes 2, 0, 2 give
// the list 0, 2, with a warning for the repeat and an error for the missing level 2.
PanelListCharacter::DataList PanelListCharacter::SortedByKind(const DataList& family,
                                                              const char* familyName) {
    std::map<int, std::shared_ptr<const CharacterDataSO>> byIndex;
    for (const auto& data : family) {
        const int index = BattleExtensions::Index(data->ID);
        if (index < 0) continue;
        if (!byIndex.emplace(index, data).second)
            engine::Log::Warning("The fighter data lists " + std::string(ToString(data->ID)) +
                                 " twice; the collection shows the first.");
    }
    DataList sorted;
    int expected = 0;
    for (const auto& [index, data] : byIndex) {
        // Reports the holes below each index that is present, as levels counted from one. A kind
        // missing above the highest index, or a wholly empty family, logs nothing.
        for (; expected < index; ++expected)
            engine::Log::Error(std::string("The fighter data has no ") + familyName + " kind of level " +
                               std::to_string(expected + 1) + "; the collection has no card for it.");
        sorted.push_back(data);
        expected = index + 1;
    }
    return sorted;
}

void PanelListCharacter::LoadButtonChar() {
    if (_cardsMade) return;
    // Set before the work, so a later call never makes a second set of cards, even if this one
    // stops early.
    _cardsMade = true;
    // The unlock indexes at the time the cards are made; OpenNewCard later compares the current
    // ones with these.
    _indexOpenCardOfMelle = UserData::MeleeUnitUnlockLastest();
    _indexOpenCardOfRanger = UserData::RangeUnitUnlockLastest();

    DataList melee, ranged;
    if (GameConfig* config = GameConfig::Instance())
        for (const auto& data : config->CharacterDatas) {
            if (!data) continue;
            // A fighter that passes neither test gets no card.
            if (BattleExtensions::IsMelee(data->ID) && !BattleExtensions::IsBoss(data->ID))
                melee.push_back(data);
            else if (BattleExtensions::IsRange(data->ID))
                ranged.push_back(data);
        }
    LoadCharacterCards(SortedByKind(melee, "melee"), _gbScrollMelee.Get(), _listScriptOfMelee, _dataOfMelee,
                       _indexOpenCardOfMelle, _spriteOnBg, _spriteOffBg);
    LoadCharacterCards(SortedByKind(ranged, "ranged"), _gbScrollRanger.Get(), _listScriptOfRanger,
                       _dataOfRanger, _indexOpenCardOfRanger, _spriteOnBg, _spriteOffBg);
}

void PanelListCharacter::LoadCharacterCards(const DataList& dataSos, engine::GameObject* scrollParent,
                                            CardList& cardList, DataList& cardData, int unlockLastIndex,
                                            const std::string& spriteOnBg, const std::string& spriteOffBg) {
    if (!_gbCharacterComponent || !scrollParent) {
        engine::Log::Error("The fighter collection has no card template or no place for its cards.");
        return;
    }
    for (const auto& data : dataSos) {
        engine::GameObject* object =
            engine::Instantiate(*_gbCharacterComponent, scrollParent->GetTransform());
        auto* card = object ? object->GetComponent<CharacterComponentOfListCharacter>() : nullptr;
        // Every fighter uses the same template, so one without the card component ends the whole
        // list, not just this entry.
        if (!card) {
            engine::Log::Error("The fighter collection's card template has no card.");
            return;
        }
        // Both lists grow together, and only once the card is known to exist, which keeps their
        // positions matched.
        cardList.push_back(engine::Ref<CharacterComponentOfListCharacter>(card));
        cardData.push_back(data);
        if (SkeletonGraphicFigure* figure = SkeletonGraphicFigure::Of(card->_skeletonGraphic.Get()))
            figure->ShowKind(data->ID);
        // The unlock index is inclusive: at 2, the cards with indexes 0 to 2 open and 3 onwards
        // are closed.
        if (BattleExtensions::Index(data->ID) > unlockLastIndex)
            card->CloseCard(spriteOffBg, SkeletonOf(*data));
        else
            card->OpenCard(spriteOnBg, SkeletonOf(*data), data->Hp, data->Atk);
    }
}

void PanelListCharacter::Show() {
    PanelBase::Show();
    if (AdsService* ads = AdsService::Instance()) ads->ShowMRec(AdPosition::Custom, true);
    // Each opening starts on the melee tab, whichever tab was selected before. If the cards are
    // not made yet, OpenNewCard finds empty lists and does nothing; LoadButtonChar reads the
    // unlock state itself later.
    SetButtonTopic();
    OpenNewCard();
}

void PanelListCharacter::Hide() {
    PanelBase::Hide();
    if (AdsService* ads = AdsService::Instance()) ads->HideMRec(false);
}

void PanelListCharacter::SetButtonTopic() {
    SelectTab(true);
}

void PanelListCharacter::SelectTab(bool melee) {
    if (engine::Image* face = _imgMelee.Get()) face->SetSprite(melee ? _spriteOnButton : _spriteOffButton);
    if (engine::Image* face = _imgRanger.Get()) face->SetSprite(melee ? _spriteOffButton : _spriteOnButton);
    if (engine::GameObject* area = _gbScrollMelee.Get()) area->SetActive(melee);
    if (engine::GameObject* area = _gbScrollRanger.Get()) area->SetActive(!melee);
}

void PanelListCharacter::OpenNewCard() {
    OpenNewCards(_indexOpenCardOfMelle, UserData::MeleeUnitUnlockLastest(), _listScriptOfMelee, _dataOfMelee,
                 _spriteOnBg);
    OpenNewCards(_indexOpenCardOfRanger, UserData::RangeUnitUnlockLastest(), _listScriptOfRanger,
                 _dataOfRanger, _spriteOnBg);
}

// Opens the cards above currentIndex up to and including unlockLastIndex. With 2 and 4 it opens 3
// and 4, as 0 to 2 were opened when they were made. Equal indexes open nothing.
void PanelListCharacter::OpenNewCards(int currentIndex, int unlockLastIndex, const CardList& cardList,
                                      const DataList& cardData, const std::string& spriteOnBg) {
    const size_t count = std::min(cardList.size(), cardData.size());
    for (size_t i = 0; i < count; ++i) {
        // The index comes from the fighter's ID, not from the list position, because a kind
        // missing from the data shifts the positions after it.
        const int index = BattleExtensions::Index(cardData[i]->ID);
        if (index <= currentIndex || index > unlockLastIndex) continue;
        if (CharacterComponentOfListCharacter* card = cardList[i].Get())
            card->OpenCard(spriteOnBg, SkeletonOf(*cardData[i]), cardData[i]->Hp, cardData[i]->Atk);
    }
}

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/battle/CharacterDataSO.h"
#include "game/framework/ui/PanelBase.h"
#include "game/ui/CharacterComponentOfListCharacter.h"

// The fighter collection: one card per melee kind and one per ranged kind on two tabs, open for the
// kinds reached by merging, locked for the others. The cards are made once, when the scene starts;
// each showing opens those reached since.
//
// A card stands for the kind whose level index it shows, whatever the order of the data: the data of
// each family is sorted by kind, and a kind listed twice or missing from the data is reported (the
// missing kind has no card).
class PanelListCharacter : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Hide;
    using DataList = std::vector<std::shared_ptr<const CharacterDataSO>>;
    using CardList = std::vector<engine::Ref<CharacterComponentOfListCharacter>>;

    engine::Ref<engine::Button> _btnMelee;
    engine::Ref<engine::Button> _btnRanger;
    engine::Ref<engine::Button> _btnExit;
    engine::Ref<engine::Image> _imgMelee;
    engine::Ref<engine::Image> _imgRanger;
    std::string _spriteOnButton;
    std::string _spriteOffButton;
    std::string _spriteOnBg;
    std::string _spriteOffBg;
    engine::Ref<engine::GameObject> _gbScrollMelee;
    engine::Ref<engine::GameObject> _gbScrollRanger;
    std::shared_ptr<const engine::ObjectTemplate> _gbCharacterComponent;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    void Show() override;
    void Hide() override;

    void LoadButtonChar();
    void LoadCharacterCards(const DataList& dataSos, engine::GameObject* scrollParent, CardList& cardList,
                            DataList& cardData, int unlockLastIndex, const std::string& spriteOnBg,
                            const std::string& spriteOffBg);
    // Selects the melee tab.
    void SetButtonTopic();
    void OpenNewCard();
    // Opens the cards of the kind indices above currentIndex up to unlockLastIndex.
    void OpenNewCards(int currentIndex, int unlockLastIndex, const CardList& cardList,
                      const DataList& cardData, const std::string& spriteOnBg);

    // The cards of each tab in kind order, with the data each one shows (tests read them).
    const CardList& MeleeCards() const { return _listScriptOfMelee; }
    const CardList& RangerCards() const { return _listScriptOfRanger; }
    int IndexOpenCardOfMelee() const { return _indexOpenCardOfMelle; }
    int IndexOpenCardOfRanger() const { return _indexOpenCardOfRanger; }

private:
    void SelectTab(bool melee);
    void OnExitClicked();
    // The family's data in kind order, one entry per kind index; what does not fit is reported.
    static DataList SortedByKind(const DataList& family, const char* familyName);

    CardList _listScriptOfMelee;
    CardList _listScriptOfRanger;
    DataList _dataOfMelee;
    DataList _dataOfRanger;
    int _indexOpenCardOfMelle = -1;
    int _indexOpenCardOfRanger = -1;
    bool _cardsMade = false;
};

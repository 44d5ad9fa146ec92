/*
 * Deals coin values to the chests on each showing and decides when the bottom buttons take the
 * place of the native ad. Each opened chest reports through OnChestOpened, which brings the
 * buttons up once the keys or the closed chests run out. The key count lives in UserData and
 * outlasts the panel, while the count of opened chests starts again with each showing.
 */
#include "game/ui/LuckyBoxPanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/battle/GameConfig.h"
#include "game/battle/UserData.h"
#include "game/services/ads/AdsService.h"
#include "game/services/remoteconfig/RemoteConfigService.h"
#include "game/ui/HomePopupCalls.h"

using Zelk::Service::AdsService;
using Zelk::Service::RCParameterKey;
using Zelk::Service::RemoteConfigService;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

// The cast drops the fraction: a sum of 125 gives 312.
int TopValue(int sumPrice) {
    return static_cast<int>(sumPrice * 2.5);
}

}  // namespace

void LuckyBoxPanel::Start() {
    if (engine::Button* b = _btnGet3Key.Get())
        b->OnClick().AddListener(*this, [this] { OnClickBtnGet3Key(); });
    if (engine::Button* b = _btnContinue.Get())
        b->OnClick().AddListener(*this, [this] { OnClickBtnContinue(); });
}

void LuckyBoxPanel::Show() {
    PanelBase::Show();
    // Has to run before the buttons are offered: it resets the opened count, and a full count left
    // from the last showing would hide the get-keys button.
    OnInit();
    SetActiveBottomBtn(false);
    HomePopupCalls::SetHomeNativeObj(false);
    // Without a key the box could not be left: offer the buttons at once.
    if (UserData::KeyClaimedNum() <= 0) SetActiveBottomBtn(true);
}

void LuckyBoxPanel::Hide() {
    PanelBase::Hide();
    SetActive(_objNativeAds, false);
}

// A sum of 100 gives 50, 75, 100, 125, 150, 175, 200, 225 and 250: even steps of a quarter of the
// sum, apart from dropped fractions.
std::vector<int> LuckyBoxPanel::ChestValues(int sumPrice) {
    std::vector<int> values{sumPrice / 2};
    for (int k = 3; k <= 9; ++k) values.push_back(static_cast<int>(sumPrice * 2.5 * k / 10));
    values.push_back(TopValue(sumPrice));
    return values;
}

void LuckyBoxPanel::OnInit() {
    const GameConfig* config = GameConfig::Instance();
    // Without a config the sum is 0, and so is every chest's value.
    _sumPrice = config ? config->PriceSumNextUnits() : 0;
    std::vector<int> values = ChestValues(_sumPrice);
    SetPriceForChest(values);
    _chestClaimedNum = 0;
    if (engine::Text* t = _maxCoinClaimedTMP.Get())
        t->SetText("Max price " + std::to_string(TopValue(_sumPrice)));
    UpdateStateKeyArea();
}

void LuckyBoxPanel::SetPriceForChest(std::vector<int>& listPrice) {
    if (listPrice.size() != _buttonChests.size()) engine::Log::Error("Errr");
    // Only as many chests as there are values get one, and no more values are taken than chests.
    for (const auto& chest : _buttonChests) {
        if (listPrice.empty()) break;
        // The upper bound is left out of the draw, so the index stays inside the list even when
        // one value remains.
        const int i = engine::Random::Range(0, static_cast<int>(listPrice.size()));
        if (ButtonChest* c = chest.Get()) c->OnInit(listPrice[static_cast<size_t>(i)]);
        // Erasing the drawn value keeps two chests from sharing it. It goes even when the chest's
        // Ref is empty, so that value is then dealt to nobody.
        listPrice.erase(listPrice.begin() + i);
    }
    listPrice.clear();
}

void LuckyBoxPanel::UpdateStateKeyArea() {
    const int keys = UserData::KeyClaimedNum();
    for (size_t i = 0; i < _keyOn.size(); ++i) SetActive(_keyOn[i], static_cast<int>(i) < keys);
}

bool LuckyBoxPanel::AllChestsOpened() const {
    return _chestClaimedNum >= static_cast<int>(_buttonChests.size());
}

void LuckyBoxPanel::SetActiveBottomBtn(bool isActive) {
    SetShown(_btnGet3Key, isActive);
    SetShown(_btnContinue, isActive);
    // The native slot stands in only while the buttons are hidden, and only outside debug mode
    // with its switch on; otherwise the area stays empty.
    if (!isActive && !AdsService::IsDebugMode() &&
        RemoteConfigService::GetValueSafe<bool>(RCParameterKey::native_ad_on_off)) {
        SetActive(_objNativeAds, true);
        return;
    }
    SetActive(_objNativeAds, false);
    // More keys are of no use with every chest open, so only continue stays. This has to come
    // after both buttons were shown above.
    if (isActive && AllChestsOpened()) SetShown(_btnGet3Key, false);
}

void LuckyBoxPanel::OnChestOpened() {
    UpdateStateKeyArea();
    // Counted before the test below, so that with nine chests the ninth opening already reads as
    // all opened.
    ++_chestClaimedNum;
    // Keys left over once every chest is open would otherwise keep the buttons away.
    if (UserData::KeyClaimedNum() <= 0 || AllChestsOpened()) SetActiveBottomBtn(true);
}

void LuckyBoxPanel::OnClickBtnGet3Key() {
    if (_waitingForKeys) return;
    HomePopupCalls::PlayButtonSound();
    HomePopupCalls::AskReward<LuckyBoxPanel>(*this, &LuckyBoxPanel::_waitingForKeys, kGet3KeyPlacement,
                                             [](LuckyBoxPanel& box) {
                                                 // Sets the count to the maximum instead of adding to
                                                 // it, so the stored keys cannot go past the lamps'
                                                 // range.
                                                 UserData::SetKeyClaimedNum(UserData::kMaxKeys);
                                                 box.UpdateStateKeyArea();
                                                 SetShown(box._btnGet3Key, false);
                                                 // Puts both buttons away again, since the player has
                                                 // keys to spend; the next OnChestOpened decides when
                                                 // they return.
                                                 box.SetActiveBottomBtn(false);
                                             });
}

void LuckyBoxPanel::OnClickBtnContinue() {
    HomePopupCalls::PlayButtonSound();
    Hide();
    // The home slot comes back here and not in Hide, so hiding the panel by another path leaves
    // that slot as it is.
    HomePopupCalls::SetHomeNativeObj(true);
}

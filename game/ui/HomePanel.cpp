/*
 * Sets up the home screen from the saved progress, opens the popups that are due and starts the
 * level on a free touch. Show decides once per showing which buttons, popups and ads appear, while
 * Update refreshes the badges and the spin caption each frame and watches for the touch. Hide
 * stops the scrolling images and takes the ads down. Button handlers share OpenFromButton, and a
 * typed level goes through a strict parser before it is saved and the scene reloads.
 */
#include "game/ui/HomePanel.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "game/battle/GameManager.h"
#include "game/battle/SoundManager.h"
#include "game/battle/TimeManager.h"
#include "game/battle/UserData.h"
#include "game/battle/VariablesDefine.h"
#include "game/framework/extensions/FloatExtensions.h"
#include "game/framework/ui/UIManager.h"
#include "game/framework/utilities/RaycastUtilities.h"
#include "game/services/ads/AdsService.h"
#include "game/services/remoteconfig/RemoteConfigService.h"
#include "game/ui/BossFightPanel.h"
#include "game/ui/DailyChallengePanel.h"
#include "game/ui/LevelRisePanel.h"
#include "game/ui/LuckyBoxPanel.h"
#include "game/ui/LuckySpinPanel.h"
#include "game/ui/RatingPanel.h"
#include "game/ui/SettingsPanel.h"

using com::zelk::extensions::floats::FloatExtensions;
using com::zelk::ui::runtime::UIManager;
using com::zelk::utilities::runtime::RaycastUtilities;
using Zelk::Service::AdPosition;
using Zelk::Service::AdsService;
using Zelk::Service::RCParameterKey;
using Zelk::Service::RemoteConfigService;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.Get()) go->SetActive(active);
}

// Switches the whole game object that carries the component, not just the component; an empty Ref
// is skipped.
template <typename T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

void HideMRec() {
    if (AdsService* ads = AdsService::Instance()) ads->HideMRec(false);
}

// The whole text as a decimal int: blanks around it and a sign are allowed, nothing else, and a number
// beyond the int range is no number.
std::optional<int> ParseWholeInt(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // std::from_chars takes a minus but no plus, so the plus is removed here. The sign after it is
    // checked too, or "+-7" would be read as -7.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    // Catches blank input and a lone plus.
    if (text.empty()) return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no digit, so "12a" yields 12 with ptr at the
    // "a"; comparing ptr with the end refuses it. A number too large for int comes back as an
    // error.
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// True in the frame a press begins, by mouse or by any finger. Each touch is looked at, since a
// new finger may land while another is still held.
bool TouchWentDown() {
    if (engine::Input::GetMouseButtonDown(0)) return true;
    for (int i = 0; i < engine::Input::TouchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

}  // namespace

void HomePanel::Start() {
    if (engine::Button* b = _btnSettings.Get())
        b->OnClick().AddListener(*this, [this] { OnClickBtnSetting(); });
    if (engine::Button* b = _btnSpin.Get()) b->OnClick().AddListener(*this, [this] { OnClickBtnSpin(); });
    if (engine::Button* b = _btnBossFight.Get())
        b->OnClick().AddListener(*this, [this] { OnClickBtnBossFight(); });
    if (engine::Button* b = _btnLevelRise.Get())
        b->OnClick().AddListener(*this, [this] { OnClickBtnLevelRise(); });
    if (engine::Button* b = _btnChallange.Get())
        b->OnClick().AddListener(*this, [this] { OnClickBtnChallange(); });
    if (engine::InputField* field = LevelInputField.Get())
        field->OnEndEdit().AddListener(*this, [this](const std::string& text) { SetLevelFromInput(text); });
}

void HomePanel::Show() {
    PanelBase::Show();
    // Makes the touch count again for this showing.
    _playStarted = false;
    SetActiveNativeObj(true);
    if (AdsService* ads = AdsService::Instance()) ads->ShowMRec(AdPosition::Collapsible, true);

    const int level = UserData::CurrentLevel();
    // Marks the level right after each fifth one: 6, 11, 16. Level 1 leaves the same remainder,
    // but no five levels have been passed there, so it is excluded.
    SetActive(_notiBossFightObj, level % 5 == 1 && level != 1);
    SetShown(_btnBossFight, level > 5);
    SetShown(_btnLevelRise, level > 3);
    SetShown(_btnChallange, !UserData::IsFirstMergeUnit());

    // A full set of keys opens the lucky box and also holds the rating popup back, so the two do
    // not open together.
    const bool threeKeys = UserData::KeyClaimedNum() == UserData::kMaxKeys;
    if (threeKeys)
        if (LuckyBoxPanel* box = UIManager::GetPanel<LuckyBoxPanel>()) box->Show();

    if (RemoteConfigService::GetValueSafe<bool>(RCParameterKey::rate_on_off) && level > 3 &&
        !UserData::IsOpenedRating() && !threeKeys)
        if (RatingPanel* rating = UIManager::GetPanel<RatingPanel>()) {
            // Marked only once the panel is found; without it the rating stays due for a later
            // showing.
            UserData::SetIsOpenedRating(true);
            rating->Show(nullptr);
        }

    // At most one of these two opens per showing, the boss first. If both are due, the challenge
    // keeps its unlock flag unset and gets its turn at a later showing.
    BossFightPanel* boss = UIManager::GetPanel<BossFightPanel>();
    DailyChallengePanel* challenge = UIManager::GetPanel<DailyChallengePanel>();
    if (boss && boss->IsPassLevelCanFightNewBoss() && !UserData::ThisLevelIsOpenedBossFightPanel(level - 1)) {
        // The level just passed is recorded, not the current one: arriving at level 6 stores 5, so
        // the boss panel opens by itself once for that pass.
        UserData::SetThisLevelIsOpenedBossFightPanel(level - 1);
        boss->Show();
    } else if (challenge && level > 6 && !UserData::IsUnlockChallengeMode()) {
        // Takes down the banner asked for above before the challenge panel asks for its own in
        // another position.
        HideMRec();
        challenge->Show();
        UserData::SetIsUnlockChallengeMode(true);
    }

    // This question can also reset the daily count, as it checks the date first.
    SetActive(_notiChallangeObj, challenge && challenge->IsFreeToStartChallange());
    if (engine::Text* text = _currentLevelTMP.Get()) {
        std::string label = "Level ";
        label += std::to_string(level);
        text->SetText(std::move(label));
    }
    UpdateCoinText();
    for (const auto& scroll : _scrollRawImages)
        if (ScrollRawImage* s = scroll.Get()) s->SetEnabled(true);
}

void HomePanel::Hide() {
    PanelBase::Hide();
    for (const auto& scroll : _scrollRawImages)
        if (ScrollRawImage* s = scroll.Get()) s->SetEnabled(false);
    HideMRec();
    SetActive(_objNativeAds, false);
}

void HomePanel::SetActiveNativeObj(bool isActive) {
    const bool shown = isActive && !AdsService::IsDebugMode() &&
                       RemoteConfigService::GetValueSafe<bool>(RCParameterKey::native_ad_on_off);
    SetActive(_objNativeAds, shown);
}

void HomePanel::UpdateCoinText() {
    if (CoinUI* coins = _coinUI.Get()) coins->UpdateCoinWithTextAnimation(0, UserData::Coin(), 0.5f);
}

// Writes the time left until the free spin; without the timer or the label nothing changes.
void HomePanel::UpdateTimeCounterToFreeSpin() {
    TimeManager* timer = TimeManager::Instance();
    engine::Text* text = _timeCounterTmp.Get();
    if (timer && text) text->SetText(FloatExtensions::ToTimeMMSS(timer->TimeCounterSpin()));
}

void HomePanel::Update() {
    UpdateBadges();
    UpdateSpinCaption();
    // A touch on a button or popup is blocked by the interface and does not start the level. The
    // flag is set only when there is a GameManager to start, so a touch without one is not used
    // up.
    if (!_playStarted && IsShowing() && !RaycastUtilities::BlockedByUI() && TouchWentDown())
        if (GameManager* game = GameManager::Instance()) {
            _playStarted = true;
            game->StartPlay();
        }
}

void HomePanel::UpdateBadges() {
    // The badge marks the ladder's button, which shows only above level 3, so level 3 itself has none.
    const int level = UserData::CurrentLevel();
    const LevelRisePanel* ladder = UIManager::GetPanel<LevelRisePanel>();
    // Due on every third level from 6 on, until its rewards are claimed: level 6 can show it,
    // level 7 cannot. Without the ladder panel the badge is off.
    SetActive(_notiLevelRiseObj,
              ladder && level > 3 && level % 3 == 0 && !ladder->IsClaimedAllRewardInThisState(level));
}

void HomePanel::UpdateSpinCaption() {
    TimeManager* timer = TimeManager::Instance();
    // With no timer the spin objects stay as they were.
    if (!timer) return;
    const bool free = timer->CanSpinFree;
    SetActive(_notiSpinObj, free);
    SetActive(_freeTitleObj, free);
    SetActive(_timeCounterTitleObj, !free);
    // The countdown is rewritten only while its caption shows.
    if (!free) UpdateTimeCounterToFreeSpin();
}

void HomePanel::SetLevelFromInput(const std::string& input) {
    // Length is checked before parsing and counts blanks and signs too. Nine characters hold at
    // most 999,999,999, which fits an int.
    const std::optional<int> level =
        input.size() > static_cast<size_t>(kLevelInputMaxCharacters) ? std::nullopt : ParseWholeInt(input);
    // Levels count from 1: the level list is indexed by the level minus one.
    if (!level || *level < 1) {
        engine::Log::Warning(kInvalidLevelWarning);
        return;
    }
    UserData::SetCurrentLevel(*level);
    std::string message = kLevelSetLog;
    // Logs the level read back from the saved data, not the number typed.
    message += std::to_string(UserData::CurrentLevel());
    engine::Log::Info(message);
    // Loading the scene again makes it start from the new level.
    engine::SceneManager::LoadScene(VariablesDefine::scene_game);
}

// The shared path of the five button handlers below: sound, banner off, panel on.
template <typename Panel>
void HomePanel::OpenFromButton() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFXButtonUI();
    // Must come before the panel's Show. The daily challenge panel asks for its own banner there,
    // and hiding afterwards would remove it.
    HideMRec();
    if (Panel* panel = UIManager::GetPanel<Panel>()) panel->Show();
}

void HomePanel::OnClickBtnSetting() {
    OpenFromButton<SettingsPanel>();
}
void HomePanel::OnClickBtnSpin() {
    OpenFromButton<LuckySpinPanel>();
}
void HomePanel::OnClickBtnBossFight() {
    OpenFromButton<BossFightPanel>();
}
void HomePanel::OnClickBtnLevelRise() {
    OpenFromButton<LevelRisePanel>();
}
void HomePanel::OnClickBtnChallange() {
    OpenFromButton<DailyChallengePanel>();
}

#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/PanelBase.h"
#include "game/ui/CoinUI.h"
#include "game/ui/ScrollRawImage.h"

// The hub of the scene "Game" between levels: level number and coins, the buttons of the feature
// screens with their badges, the ad slots, the popups that open by themselves on arrival, and a touch
// anywhere off the interface that starts the level (once per showing).
class HomePanel : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Hide;

    // Spin
    engine::Ref<engine::Button> _btnSettings;
    engine::Ref<engine::GameObject> _notiSpinObj;
    engine::Ref<engine::GameObject> _freeTitleObj;
    engine::Ref<engine::GameObject> _timeCounterTitleObj;
    engine::Ref<engine::Text> _timeCounterTmp;
    engine::Ref<engine::Button> _btnSpin;
    // Boss Fight
    engine::Ref<engine::GameObject> _notiBossFightObj;
    engine::Ref<engine::Button> _btnBossFight;
    // Level Rise
    engine::Ref<engine::GameObject> _notiLevelRiseObj;
    engine::Ref<engine::Button> _btnLevelRise;
    // Challenge
    engine::Ref<engine::GameObject> _notiChallangeObj;
    engine::Ref<engine::Button> _btnChallange;

    engine::Ref<CoinUI> _coinUI;
    engine::Ref<engine::Text> _currentLevelTMP;
    // Scroll only while the screen shows.
    std::vector<engine::Ref<ScrollRawImage>> _scrollRawImages;
    // Carries the services' native ad of the home screen.
    engine::Ref<engine::GameObject> _objNativeAds;
    // Development: jumps to the level typed in.
    engine::Ref<engine::InputField> LevelInputField;

    static constexpr const char* kInvalidLevelWarning = "Giá trị nhập không hợp lệ!";
    static constexpr const char* kLevelSetLog = "Level đã được gán: ";
    // The longest level text the field takes. The box itself holds one character more, so that a
    // longer input reaches the check whole and is refused, never cut to a level nobody typed.
    static constexpr int kLevelInputMaxCharacters = 9;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;
    void Update() override;

    void Show() override;
    void Hide() override;

    // The native slot shows only when asked for, outside ads debug mode and while the remote switch
    // native_ad_on_off is on.
    void SetActiveNativeObj(bool isActive);
    // The coin label counts from 0 to the saved coins.
    void UpdateCoinText();
    void UpdateTimeCounterToFreeSpin();
    // A whole decimal number of 1 or more becomes the current level and the scene starts again;
    // anything else is refused with a warning.
    void SetLevelFromInput(const std::string& input);

    void OnClickBtnSetting();
    void OnClickBtnSpin();
    void OnClickBtnBossFight();
    void OnClickBtnLevelRise();
    void OnClickBtnChallange();

private:
    void UpdateBadges();
    void UpdateSpinCaption();
    template <typename Panel>
    void OpenFromButton();

    // Set when this showing has started play: one touch starts the level, a second one during the
    // hide does not start it again.
    bool _playStarted = false;
};

#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/PanelBase.h"

// The entry to the challenge ladder, a popup over the home screen. From level 7 a number of starts a
// day are free, counted by the device's date; every other start costs a rewarded ad. The home screen
// reads IsFreeToStartChallange on the scene's first frame, so the date is checked before every read
// of the count, not only on the panel's first frame: a day that turns while the game runs counts anew.
class DailyChallengePanel : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Hide;

    engine::Ref<engine::Button> _btnStart;
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::Text> _freeContent;
    engine::Ref<engine::GameObject> _iconAds;
    // The start button's content; it moves aside for the ad mark.
    engine::Ref<engine::RectTransform> _startRect;
    // Starts a day that cost no ad.
    int _maxFreePlays = 2;
    engine::Ref<engine::GameObject> _objLock;
    engine::Ref<engine::GameObject> _objUnlock;
    // "yyyyMMdd"
    std::string _lastPlayDate;
    std::string _today;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    void Show() override;
    void Hide() override;
    void SetUpBtnStartState();
    // A free start is left today and the challenges have opened (from level 7).
    bool IsFreeToStartChallange();
    void OnClickBtnStart();
    void PlayChallenge();
    void OnClickClose();

private:
    // A new date starts the count again.
    void CheckDate();

    bool _waitingAd = false;
};

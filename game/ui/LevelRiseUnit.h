#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// One rung of the level-reward ladder: a level, a free claim and a claim paid by a rewarded ad, each
// once for good once the level is reached, and a progress fill over the three levels below it with
// a marker of the current level.
class LevelRiseUnit : public engine::Component {
public:
    int Level = 0;
    engine::Ref<engine::Text> _levelTMP;
    engine::Ref<engine::GameObject> _lockObj;
    engine::Ref<engine::Button> _btnClaimCoinNormal;
    engine::Ref<engine::Text> _coinClaimNormalTMP;
    engine::Ref<engine::Button> _btnClaimCoinByAds;
    engine::Ref<engine::Text> _coinClaimByAdsTMP;
    engine::Ref<engine::Image> _progressImgFill;
    // The marker stands at the fill's height of this rectangle.
    engine::Ref<engine::RectTransform> _progressRect;
    engine::Ref<engine::Text> _currentLevelTMP;
    int _coinClaimedNormal = 0;
    int _coinClaimedByAds = 0;

    bool WantsFrameCallbacks() const override { return false; }

    void OnInit(int index, int coinClaimedNormal, int coinClaimedByAds);
    void SetUpUnit(bool isPassed);
    void SetCurrentlevelText(bool isDisplay, int currentLevel);
    void OnClickBtnClaimCoin_Normal();
    void OnClickBtnClaimCoin_ByAds();

    // The rewarded claim waits for its ad; presses are ignored until it answers.
    bool IsWaitingForAd() const { return _waitingAd; }

private:
    void PayByAds();

    bool _waitingAd = false;
};

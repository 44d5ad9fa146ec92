#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/spine/SpineAnim.h"

// One boss of the boss screen: its animated picture (black while locked), the reward, the level to
// pass, and the ad mark once it was fought today. The day's first fight of a boss is free; every
// further one that day costs a rewarded ad.
class ButtonBossFight : public engine::Component {
public:
    engine::Ref<engine::Button> _btnBossFight;
    engine::Ref<engine::GameObject> _unlockObj;
    engine::Ref<engine::Text> _coinReward;
    engine::Ref<engine::GameObject> _lockObj;
    engine::Ref<engine::Text> _contentOff;
    engine::Ref<engine::GameObject> _objAds;
    engine::Ref<engine::skeleton::SkeletonGraphic> _skeletonGraphic;
    engine::Ref<Brov::Runtime::SpineAnim> _spineAnim;
    int _id = 0;

    bool WantsFrameCallbacks() const override { return false; }

    void OnInit(int index, int coinReward, std::shared_ptr<engine::skeleton::SkeletonDataAsset> bossSpr,
                int levelCanUnlockBtnBossFight, bool isUnLock);
    void SetUnLockBtn(bool isUnLock);
    void OnClickBtn(int id);

    // A rewarded fight waits for its ad; presses are ignored until it answers.
    bool IsWaitingForAd() const { return _waitingAd; }

private:
    static void Fight(int id);

    bool _waitingAd = false;
};

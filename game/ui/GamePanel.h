#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/PanelBase.h"
#include "game/services/adverty/AdvertyItem.h"
#include "game/ui/CoinUI.h"

// The heads-up screen of the running stage and the fight: level number, coin counter, the key board
// that slides in when a key is picked up, the native-ad slots, the level's billboards and a button
// that hides the interface.
class GamePanel : public com::zelk::ui::runtime::PanelBase {
public:
    static constexpr const char* kIsShowUIKey = "IsShowUI";
    static constexpr float kKeyBoardRestX = 400;
    static constexpr float kKeySlideInSeconds = 0.5f;
    static constexpr float kKeyNoticeSeconds = 2.0f;
    static constexpr float kKeySlideOutSeconds = 1.0f;
    static constexpr float kCoinCountSeconds = 0.5f;

    // Set in the scene.
    engine::Ref<engine::Text> _tmpLevel;
    engine::Ref<CoinUI> _coinUI;
    engine::Ref<engine::RectTransform> _keyBoard;
    // One lit icon and one effect per key slot, in slot order.
    std::vector<engine::Ref<engine::GameObject>> _keyOn;
    std::vector<engine::Ref<engine::GameObject>> _particlesKey;
    // Carry the services' native-ad components.
    engine::Ref<engine::GameObject> _objNativeAdsTop;
    engine::Ref<engine::GameObject> _objNativeAdsBottom;
    std::vector<engine::Ref<AdvertyItem>> _advertyItems;
    engine::Ref<engine::GameObject> _gbUIHiden;
    engine::Ref<engine::Button> _btnHiddenUi;

    using PanelBase::Hide;
    void Show() override;
    void Hide() override;

    // The counter counts from oldCoin to the saved coins.
    void UpdateCoin(int oldCoin);
    // Lights the held keys and slides the key board in and, after a while, out again. Called after
    // the saved key count was raised.
    void OnActionGet1Key();
    // A slot shows only when asked for, outside debug mode and while the remote switch
    // native_ad_on_off is on.
    void SetActiveNativeAds(bool isActiveT, bool isActiveB);
    // Billboards stay hidden in debug mode.
    void SetActiveAdverty(bool isActive);
    // Hides the interface (and the arena screen's), or shows it again.
    void FuncHiddenUI();

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    const engine::Tween& KeyBoardMoveTween() const { return _keyBoardMoveTween; }

private:
    engine::Tween _keyBoardMoveTween;
    engine::Tween _keyBoardBackTween;
};

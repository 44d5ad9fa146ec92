#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/PanelBase.h"
#include "game/ui/ButtonChest.h"

// The nine chests opened with keys; the home screen opens it by itself when the player holds three
// keys. Each showing deals the chests new values from the current fighter prices (the engine's
// generator, so a seed repeats the deal); when the keys run out a rewarded ad gives three more while a
// chest is closed, or the player continues.
class LuckyBoxPanel : public com::zelk::ui::runtime::PanelBase {
public:
    static constexpr const char* kGet3KeyPlacement = "btn_get_3_key_lucky_box_panel";

    engine::Ref<engine::Text> _maxCoinClaimedTMP;
    std::vector<engine::Ref<ButtonChest>> _buttonChests;
    // One lamp per key that can be held.
    std::vector<engine::Ref<engine::GameObject>> _keyOn;
    engine::Ref<engine::Button> _btnGet3Key;
    engine::Ref<engine::Button> _btnContinue;
    engine::Ref<engine::GameObject> _objNativeAds;

    // Chests opened since the panel was last shown.
    int ChestClaimedNum() const { return _chestClaimedNum; }

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    void Show() override;
    using PanelBase::Hide;
    void Hide() override;

    void OnInit();
    // Deals the values to the chests in a random order; empties the list.
    void SetPriceForChest(std::vector<int>& listPrice);
    void UpdateStateKeyArea();
    // The bottom buttons shown, or the native slot in their place.
    void SetActiveBottomBtn(bool isActive);
    void OnClickBtnGet3Key();
    void OnClickBtnContinue();
    // A chest took a key: the lamps, the count and, once the keys or the chests are gone, the buttons.
    void OnChestOpened();

    // The nine values for the price sum s, lowest first.
    static std::vector<int> ChestValues(int sumPrice);
    // True while the get-3-keys ad is pending.
    bool _waitingForKeys = false;

private:
    bool AllChestsOpened() const;

    int _chestClaimedNum = 0;
    int _sumPrice = 0;
};

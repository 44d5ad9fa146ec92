#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/ui/PanelBase.h"

// The heads-up screen of the running stage and the fight. The level flow, the board and the fight
// switch its two native-ad slots; the level label, coins, keys and billboards come with the screen's
// own work.
class GamePanel : public com::zelk::ui::runtime::PanelBase {
public:
    // Carry the services' native-ad components.
    engine::Ref<engine::GameObject> _objNativeAdsTop;
    engine::Ref<engine::GameObject> _objNativeAdsBottom;

    // A slot shows only when asked for, outside debug mode and while the remote switch
    // native_ad_on_off is on.
    void SetActiveNativeAds(bool isActiveT, bool isActiveB);
};

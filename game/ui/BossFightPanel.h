#pragma once

#include <memory>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ui/PanelBase.h"
#include "game/ui/BossData.h"
#include "game/ui/ButtonBossFight.h"

// The boss selection popup over the home screen: one button per boss, locked until the player has
// passed the boss's unlock level. The home screen opens it, by a button and by itself when a level
// that unlocks a boss has just been passed, possibly on the scene's first frame: the buttons are
// built on first need.
class BossFightPanel : public com::zelk::ui::runtime::PanelBase {
public:
    engine::Ref<engine::Button> _btnBack;
    engine::Ref<engine::Text> currentCoin_tmp;
    // Built once per boss under _btnHolder; it carries a ButtonBossFight.
    std::shared_ptr<const engine::ObjectTemplate> _btnBossFightPref;
    std::vector<BossData> _bossDatas;
    engine::Ref<engine::Transform> _btnHolder;
    // Button i stands for boss i.
    std::vector<engine::Ref<ButtonBossFight>> _bossFightBtns;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    void OnInit();
    void Show() override;
    // Locks and ad marks as they stand now.
    void ResetDataBtnBossFight();
    // The current level is one above the unlock level of some boss: that boss has just unlocked.
    bool IsPassLevelCanFightNewBoss() const;
    void OnClickBtnBack();

private:
    void EnsureButtons();

    bool _built = false;
};

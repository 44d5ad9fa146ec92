#pragma once

#include <memory>
#include <vector>

#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/framework/ui/PanelBase.h"
#include "game/ui/LevelRiseData.h"
#include "game/ui/LevelRiseUnit.h"

// The ladder of coin rewards by level, a popup over the home screen. The rungs placed in the scene
// run opposite to the data: the first rung object takes the last (highest) entry.
class LevelRisePanel : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Hide;

    engine::Ref<engine::Button> _btnClose;
    std::vector<LevelRiseData> _levelRiseDatas;
    // A rung template the ladder does not read: its rungs are placed in the scene.
    std::shared_ptr<const engine::ObjectTemplate> _levelRiseUnitPref;
    // As many as _levelRiseDatas, else no rung is set up.
    std::vector<engine::Ref<LevelRiseUnit>> LevelRiseUnits;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    void OnInit();
    void Show() override;
    void Hide() override;
    // Both claims of the rung of that level are taken; true where the ladder has no rung of that
    // level, so the home screen's badge has nothing to wait for.
    bool IsClaimedAllRewardInThisState(int level) const;
    void OnClicBtnClose();

private:
    void EnsureInit();

    bool _initialised = false;
};

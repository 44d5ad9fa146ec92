#pragma once

#include "engine/core/Ref.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/CharacterID.h"
#include "game/framework/spine/SpineAnim.h"
#include "game/framework/ui/PanelBase.h"

// The card that pops up over the arena when a merge reaches a kind its family never had: the fighter's
// idle animation with its attack and health. Closing it asks for an interstitial.
class NewCharacterPanel : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Hide;
    using PanelBase::Show;

    engine::Ref<engine::Button> _btnContinue;
    engine::Ref<engine::Button> _btnBack;
    // Layout only.
    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::skeleton::SkeletonGraphic> _skeletonGraphic;
    engine::Ref<Brov::Runtime::SpineAnim> _spineAnim;
    engine::Ref<engine::Text> _tmpAtk;
    engine::Ref<engine::Text> _tmpHp;

    bool WantsFrameCallbacks() const override { return true; }
    void Start() override;

    // A kind without fighter data keeps the skeleton and numbers the card showed before.
    void Show(CharacterID id);
    void Hide() override;
    void OnCloseClicked();

    // The kind last shown.
    CharacterID ShownID() const { return _shownID; }

private:
    CharacterID _shownID = CharacterID::None;
};

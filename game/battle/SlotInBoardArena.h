#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CharacterUnit;

// One slot of the player's 3x5 board: where a fighter stands before the fight, found by ray casts
// against its collider on the layer "SlotInArea".
class SlotInBoardArena : public engine::Component {
public:
    bool WantsFrameCallbacks() const override { return false; }

    // Set in the scene: the slot's list index is RowID * 5 + ColID.
    int RowID = 0;
    int ColID = 0;
    // Shown while a dragged fighter is over the slot.
    engine::Ref<engine::GameObject> _objBoarderGreen;
    // The can-merge glow.
    engine::Ref<engine::GameObject> _objFXCanMerge;

    CharacterUnit* CurrentCharacterUnit() const;
    // Also makes this slot the fighter's SlotParent.
    void SetCurrentCharacterUnit(CharacterUnit* unit);

    void SetActiveBorder(bool isActive);
    void SetActiveVFXCanMerge(bool isActive);

private:
    engine::Ref<CharacterUnit> _currentCharacterUnit;
};

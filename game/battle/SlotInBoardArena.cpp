/*
 * Links a slot to its fighter and switches its two highlights, either of which may be absent.
 */
#include "game/battle/SlotInBoardArena.h"

#include "game/battle/CharacterUnit.h"

CharacterUnit* SlotInBoardArena::CurrentCharacterUnit() const {
    return _currentCharacterUnit.Get();
}

void SlotInBoardArena::SetCurrentCharacterUnit(CharacterUnit* unit) {
    // Null empties the slot, and the fighter that stood here is not told.
    _currentCharacterUnit = unit;
    if (engine::IsLive(unit)) unit->SetSlotParent(this);
}

void SlotInBoardArena::SetActiveBorder(bool isActive) {
    if (_objBoarderGreen) _objBoarderGreen->SetActive(isActive);
}

void SlotInBoardArena::SetActiveVFXCanMerge(bool isActive) {
    if (_objFXCanMerge) _objFXCanMerge->SetActive(isActive);
}

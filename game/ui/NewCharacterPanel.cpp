#include "game/ui/NewCharacterPanel.h"

void NewCharacterPanel::Show(CharacterID id) {
    PanelBase::Show();
    _shownID = id;
}

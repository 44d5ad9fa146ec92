#pragma once

#include "game/battle/CharacterID.h"
#include "game/framework/ui/PanelBase.h"

// The card that pops up over the arena when a merge reaches a kind its family never had. The board
// opens it; the fighter's animation, numbers and closing come with the card's own work.
class NewCharacterPanel : public com::zelk::ui::runtime::PanelBase {
public:
    using PanelBase::Show;
    void Show(CharacterID id);

    // The kind last shown.
    CharacterID ShownID() const { return _shownID; }

private:
    CharacterID _shownID = CharacterID::None;
};

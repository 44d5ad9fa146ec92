#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/battle/CharacterID.h"

// How a fighter reads on the screen while skeletons draw nothing: its figure is tinted by family and
// side (blue and teal for the player, red and orange for the enemy, purple for bosses) and its kind's
// name floats over it.
class UnitLook : public engine::Component {
public:
    bool WantsFrameCallbacks() const override { return false; }

    engine::Ref<engine::MeshRenderer> _body;
    engine::Ref<engine::TextMesh> _label;

    void Show(CharacterID id, bool isPlayer);

    static engine::Color FamilyColor(CharacterID id, bool isPlayer);
};

#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/VectorSprite.h"
#include "game/battle/CharacterID.h"
#include "game/battle/FighterDesign.h"

// How a fighter reads on the screen while skeletons draw nothing: its kind's figure (FighterDesign)
// as a flat picture on the animated body, posed every frame from the state its animator is in (idle,
// run, attack, win, die), so whatever UnitAnimation plays shows; the body's local scale mirrors it.
// Beside it a small badge with the level number, hidden once the fighter lies dead.
class UnitLook : public engine::Component {
public:
    static constexpr float kFlashSeconds = 0.12f;

    engine::Ref<engine::VectorSprite> _figure;
    engine::Ref<engine::VectorSprite> _badge;
    engine::Ref<engine::Animator> _animator;

    void Show(CharacterID id, bool isPlayer);
    // A hit: the figure flashes white for a moment.
    void Flash();

    const FighterDesign& Design() const { return _design; }
    // Where the health bar goes: just over the headgear, in the picture's units.
    float OverheadHeight() const { return _design.height + 0.14f; }

    void LateUpdate() override;

private:
    struct Rest {
        engine::Vector2 center;
        float rotation = 0;
        engine::Color color;
    };
    struct BonePose {
        engine::Vector2 offset;
        float angle = 0;
    };

    void Pose();

    FighterDesign _design;
    std::vector<Rest> _rest;
    float _flash = 0;
};

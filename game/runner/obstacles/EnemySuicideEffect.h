#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Runner::Entity {
class PopulatedEntity;
}

// An enemy that pulls one crowd member to itself, after which both vanish: the member leaves the
// crowd, the enemy's parent (its model) is switched off. It takes one member in its life.
class EnemySuicideEffect : public engine::Component {
public:
    float speedRun = 5;

    bool IsHandling() const { return _isHandling; }

    void OnTriggerEnter(engine::Collider* other) override;
    void OnDestroy() override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    void Pull(Runner::Entity::PopulatedEntity* victim);
    void OnPullEnded();

    bool _isHandling = false;
    engine::Ref<Runner::Entity::PopulatedEntity> _victim;
};

#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace Runner::Entity {
class PopulatedEntity;
}

// An obstacle that kills the crowd members touching it, at once or with a falling copy of the
// member's look, optionally wearing out after a number of kills.
class EntityObstacle : public engine::Component {
public:
    enum class ObstacleType { Kill = 0, Abyss = 1 };
    static constexpr float kFallingCopyLife = 3.0f;

    // Set in the level.
    engine::Ref<engine::GameObject> _targetDestroy;
    ObstacleType _obstacleType = ObstacleType::Kill;
    bool _hasLimitedLife = false;
    int _hitCountBeforeDestroyed = 5;
    // Builds the member's look for the falling copy (a live object cannot be copied).
    std::shared_ptr<const engine::ObjectTemplate> _fallingLook;

    void FeedKill(Runner::Entity::PopulatedEntity* entity);
    void FeedAbyss(Runner::Entity::PopulatedEntity* entity);

    void OnTriggerEnter(engine::Collider* other) override;
    bool WantsFrameCallbacks() const override { return false; }
};

#pragma once

#include "game/content/TrackData.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Lays one track out under a level's object: the ground with its edges from the start to the arena,
// and each item with its trigger and look: number gates (grouped into choices), waiting allies, keys,
// enemies, obstacles and holes (sliding or turning), jump pads and the arena trigger. The level's
// TrackStart puts the runner and the home camera at the track's start.
class TrackBuilder {
public:
    static constexpr float kGateHeight = 1.7f;
    static constexpr float kGateLabelSize = 0.75f;

    static engine::GameObject* Build(engine::Transform* level, const TrackData& track);
    static engine::GameObject* BuildItem(engine::Transform* parent, const TrackItem& item);
};

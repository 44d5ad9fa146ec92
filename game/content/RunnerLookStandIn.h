#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

// The runner's figure until the running stage decides where the runner goes after the hand-over: it
// shows on the home screen and along the track, and is hidden from the moment the level flow
// switches to the arena until the level is loaded again, so it never stands among the fighters.
class RunnerLookStandIn : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> _body;

    void LateUpdate() override;
};

#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "game/content/RunnerData.h"

// The crowd member template: a small figure as the visuals, a rigid body that glides on the ground
// plane, a capsule collider, the appear and disappear particles as children and both animation
// receivers with the member's clips and animator.
class CrowdMemberTemplate {
public:
    static constexpr const char* kName = "Prefabs/PopulatedEntity";
    static constexpr const char* kControllerName = "CrowdMember";
    static constexpr const char* kClipsFile = "animation/CrowdMemberClips.json";
    // The members' physics layer.
    static constexpr const char* kLayer = "Crowd";

    // The member's look alone, as the falling copy of a member lost in a hole is made.
    static constexpr const char* kLookName = "Prefabs/PopulatedEntityLook";
    static constexpr engine::Color kColor{0.25f, 0.55f, 0.95f, 1};

    static void Register(const CrowdMemberData& data);
    static engine::GameObject* BuildLook(engine::Transform* parent);
    static engine::GameObject* Build(engine::Transform* parent, const CrowdMemberData& data);
    static engine::GameObject* Build(engine::Transform* parent, const CrowdMemberData& data,
                                     const std::vector<engine::AnimationClip>& clips,
                                     std::shared_ptr<const engine::AnimatorController> controller);
};

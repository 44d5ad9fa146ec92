/*
 * Equips a runner with its crowd manager and animation relays, filled from the running stage's
 * data. It creates two child objects first, hands their transforms to the manager, and returns the
 * manager for the caller to wire further. No member is created here.
 */
#include "game/content/RunnerCrowdBuilder.h"

#include "engine/core/Resources.h"
#include "game/content/CrowdMemberTemplate.h"
#include "game/runner/genericmodifiers/AnimationModifier.h"
#include "game/runner/genericmodifiers/AnimatorModifier.h"

using engine::GameObject;

Runner::Managers::CrowdManager* RunnerCrowdBuilder::Add(GameObject* runner, const RunnerData& data) {
    engine::Transform* tf = runner->GetTransform();
    GameObject* root = GameObject::Create("Crowd", tf);
    root->GetTransform()->SetLocalPosition(kCrowdLocal);
    // Starts at the same place as the root but is a separate object, so the members' parent and
    // their goal can move independently.
    GameObject* point = GameObject::Create("CrowdOrganizingPoint", tf);
    point->GetTransform()->SetLocalPosition(kCrowdLocal);

    auto* crowd = runner->AddComponent<Runner::Managers::CrowdManager>();
    crowd->maxPopulationCount = data.Crowd.maxPopulationCount;
    crowd->_shouldSpawnEntitiesAsChild = data.Crowd._shouldSpawnEntitiesAsChild;
    crowd->_organizeDurationInSeconds = data.Crowd._organizeDurationInSeconds;
    crowd->_entityMoveSpeed = data.Crowd._entityMoveSpeed;
    crowd->instantiateRoot = root->GetTransform();
    crowd->CrowdOrganizingPoint = point->GetTransform();
    // Looked up by name, so CrowdMemberTemplate::Register must have run before a runner is built.
    crowd->populatedEntityPrefab = engine::Resources::FindTemplate(CrowdMemberTemplate::kName);

    // One relay carries the clip names, the other the animator's parameter names. The caller
    // fetches both from the runner by type.
    auto* clips = runner->AddComponent<Runner::GenericModifiers::AnimationModifier>();
    clips->_idleAnimationName = data.Relays._idleAnimationName;
    clips->_runAnimationName = data.Relays._runAnimationName;
    clips->_jumpAnimationName = data.Relays._jumpAnimationName;
    auto* animators = runner->AddComponent<Runner::GenericModifiers::AnimatorModifier>();
    animators->_moveParameterName = data.Relays._moveParameterName;
    animators->_jumpParameterName = data.Relays._jumpParameterName;
    return crowd;
}

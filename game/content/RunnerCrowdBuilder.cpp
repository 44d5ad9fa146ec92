#include "game/content/RunnerCrowdBuilder.h"

#include "engine/core/Resources.h"
#include "game/content/CrowdMemberTemplate.h"

using engine::GameObject;

Runner::Managers::CrowdManager* RunnerCrowdBuilder::Add(GameObject* runner, const RunnerData& data) {
    engine::Transform* tf = runner->GetTransform();
    GameObject* root = GameObject::Create("Crowd", tf);
    root->GetTransform()->SetLocalPosition(kCrowdLocal);
    GameObject* point = GameObject::Create("CrowdOrganizingPoint", tf);
    point->GetTransform()->SetLocalPosition(kCrowdLocal);

    auto* crowd = runner->AddComponent<Runner::Managers::CrowdManager>();
    crowd->maxPopulationCount = data.Crowd.maxPopulationCount;
    crowd->_shouldSpawnEntitiesAsChild = data.Crowd._shouldSpawnEntitiesAsChild;
    crowd->_organizeDurationInSeconds = data.Crowd._organizeDurationInSeconds;
    crowd->_entityMoveSpeed = data.Crowd._entityMoveSpeed;
    crowd->instantiateRoot = root->GetTransform();
    crowd->CrowdOrganizingPoint = point->GetTransform();
    crowd->populatedEntityPrefab = engine::Resources::FindTemplate(CrowdMemberTemplate::kName);
    return crowd;
}

#include "game/content/LevelTemplate.h"

#include "engine/core/GameObject.h"
#include "game/battle/LevelController.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/TrackStandIn.h"

engine::GameObject* LevelTemplate::Build(engine::Transform* parent, const std::string& objectName,
                                         std::shared_ptr<const LevelBattleDataSO> layout) {
    engine::GameObject* root = engine::GameObject::Create(objectName, parent);
    root->AddComponent<LevelController>()->LevelBattleData = std::move(layout);
    root->AddComponent<TrackStandIn>();
    // The player's side toward the incoming runner.
    ArenaBuilder::Build(root->GetTransform(), 180);
    return root;
}

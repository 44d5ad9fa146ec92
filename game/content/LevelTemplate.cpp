/*
 * Assembles one level on a single root object: first the controller holding the enemy layout, then
 * the track and the arena, both built on that root's transform.
 */
#include "game/content/LevelTemplate.h"

#include "engine/core/GameObject.h"
#include "game/battle/LevelController.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/TrackBuilder.h"

engine::GameObject* LevelTemplate::Build(engine::Transform* parent, const std::string& objectName,
                                         std::shared_ptr<const LevelBattleDataSO> layout,
                                         const TrackData& track) {
    engine::GameObject* root = engine::GameObject::Create(objectName, parent);
    // The pointer is moved into the controller, so layout must not be read after this line.
    root->AddComponent<LevelController>()->LevelBattleData = std::move(layout);
    TrackBuilder::Build(root->GetTransform(), track);
    // The player's side toward the incoming runner.
    ArenaBuilder::Build(root->GetTransform(), 180);
    return root;
}

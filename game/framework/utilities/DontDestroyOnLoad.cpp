/*
 * Lets one object per name live on across scene loads: on waking, it looks in the persistent scene
 * for another live root with the same name that carries this component, destroys its own root if
 * one is there, and otherwise moves itself over.
 */
#include "game/framework/utilities/DontDestroyOnLoad.h"

#include "engine/core/World.h"

using namespace engine;

void DontDestroyOnLoad::Awake() {
    GameObject* self = GetGameObject();
    GameObject* root = self->GetTransform()->GetRoot()->GetGameObject();
    for (auto& owned : World::Current().Objects()) {
        GameObject* other = owned.get();
        if (!other || other == root || !other->IsAlive() || other->IsPendingDestroy()) continue;
        if (other->SceneId() != kDontDestroyOnLoadScene || other->GetTransform()->GetParent()) continue;
        if (other->GetName() != root->GetName()) continue;
        if (!other->GetComponentInChildren<::DontDestroyOnLoad>(true)) continue;
        engine::Destroy(root);
        return;
    }
    engine::DontDestroyOnLoad(self);
}

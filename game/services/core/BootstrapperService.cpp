/*
 * Instantiates the services template, gives the object its fixed name and keeps it across scene
 * loads. Each call makes another object, so it belongs once at start-up.
 */
#include "game/services/core/BootstrapperService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"

engine::GameObject* BootstrapperService::Execute() {
    engine::InstantiateResult made = engine::Resources::InstantiateByName(kTemplateName);
    if (!made.object) {
        engine::Log::Error("The services cannot start: " + made.error);
        return nullptr;
    }
    made.object->SetName(kObjectName);
    engine::DontDestroyOnLoad(made.object);
    return made.object;
}

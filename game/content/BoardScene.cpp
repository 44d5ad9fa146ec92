#include "game/content/BoardScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/GameManager.h"
#include "game/content/GameUi.h"

void BoardScene::Register() {
    engine::SceneManager::RegisterScene(kChallenge, [] { Build(ModeBattle::Challenge); });
    engine::SceneManager::RegisterScene(kBoss, [] { Build(ModeBattle::Boss); });
}

void BoardScene::Build(ModeBattle mode) {
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->Mode = mode;
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

    // The camera already stands at the arena's camera point; the arena view keeps it there.
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(ArenaBuilder::kCameraFieldOfView);
    camera->SetBackgroundColor(ArenaBuilder::kSkyColor);
    cameraObject->GetTransform()->SetPosition(ArenaBuilder::CameraPosition());
    cameraObject->GetTransform()->LookAt(ArenaBuilder::CameraLookAt());
    cameraObject->AddComponent<CameraFollow>()->offsetRotationRunning =
        cameraObject->GetTransform()->GetEulerAngles();

    ArenaBuilder::Build(nullptr, 0);
    GameUi::Build(mode);
}

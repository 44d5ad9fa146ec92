/*
 * Builds the normal-level scene in code. The game manager comes first and is then given the level
 * parent and the player, the camera is set to follow the runner, and the screens and joystick are
 * added last. The runner and the joystick share one input channel asset, which is how steering
 * gets from the screen to the track without either knowing the other.
 */
#include "game/content/GameScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/battle/CameraFollow.h"
#include "game/battle/GameManager.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/GamePanelRelay.h"
#include "game/content/GameUi.h"
#include "game/content/JoystickBuilder.h"
#include "game/content/RunnerBuilder.h"
#include "game/content/RunnerDataLoader.h"
#include "game/runner/Player.h"

using engine::GameObject;

// Stores the builder only; nothing is created until the scene is loaded.
void GameScene::Register() {
    engine::SceneManager::RegisterScene(kName, [] { Build(); });
}

void GameScene::Build() {
    GameObject* managerObject = GameObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->Mode = ModeBattle::Normal;
    // An empty object at the origin that serves as the parent for the level.
    manager->_tfSpawnLevel = GameObject::Create("LevelSpawn")->GetTransform();
    GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    GameObject::Create("GamePanelRelay")->AddComponent<GamePanelRelay>();

    // Turned so that the runner's forward is -z.
    GameObject* track = GameObject::Create("RunnerStart");
    track->GetTransform()->SetPosition(kRunnerStart);
    track->GetTransform()->SetEulerAngles({0, 180, 0});
    // Read again at each build of the scene, so the runner and joystick below get the same fresh
    // copy.
    const RunnerData data = RunnerDataLoader::Load();
    // The same channel must go to both the runner and the joystick; with two different ones, the
    // input would not arrive.
    auto channel =
        engine::Resources::LoadAsset<Runner::SO::InputChannelSO>(Runner::SO::InputChannelSO::kAssetName);
    Runner::Player* player = RunnerBuilder::Build(track->GetTransform(), data, channel);
    GameObject* runner = player->GetGameObject();
    manager->_player = player;

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetFieldOfView(ArenaBuilder::kCameraFieldOfView);
    camera->SetBackgroundColor(ArenaBuilder::kSkyColor);
    // Starts at the home offset from the runner's start: {0, 0, 14} plus {0, 14, 16} is {0, 14,
    // 30}, behind a runner that heads for -z.
    cameraObject->GetTransform()->SetPosition(kRunnerStart + kOffsetPositionHome);
    // The home view has no angle of its own and uses the running one: tilted down by 32 degrees
    // and turned by 180 to look along -z.
    cameraObject->GetTransform()->SetEulerAngles(kOffsetRotationRunning);
    auto* follow = cameraObject->AddComponent<CameraFollow>();
    // Follows the runner's own object, not the start object it was built under.
    follow->target = runner->GetTransform();
    follow->offsetPositionHome = kOffsetPositionHome;
    follow->offsetPositionRunning = kOffsetPositionRunning;
    follow->offsetRotationRunning = kOffsetRotationRunning;

    GameUi::Build(ModeBattle::Normal);
    JoystickBuilder::Build(data.Joystick, channel);
}

/*
 * Assembles the runner object for a level and returns its Player. Build adds the parts in order of
 * need: controller, mover, crowd with its relays, hand-over, counter and finally the Player, which
 * points back to the earlier ones. The two layers are looked up by name, so RegisterLayers has to
 * run before Build for the runner to get its layer and for the collision rule to be set.
 */
#include "game/content/RunnerBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/TextMesh.h"
#include "game/content/CrowdHandOver.h"
#include "game/content/RunnerCrowdBuilder.h"
#include "game/runner/genericmodifiers/AnimationModifier.h"
#include "game/runner/genericmodifiers/AnimatorModifier.h"
#include "game/runner/locomotion/CrowdMovementConstrainer.h"
#include "game/runner/locomotion/RunnerMover.h"
#include "game/runner/monitors/PopulationCountMonitor.h"

using engine::GameObject;

void RunnerBuilder::RegisterLayers() {
    engine::LayerMask::AddLayer(kRunnerLayer);
    engine::LayerMask::AddLayer(kCrowdLayer);
}

void RunnerBuilder::SeparateLayers() {
    const int runner = engine::LayerMask::NameToLayer(kRunnerLayer);
    const int crowd = engine::LayerMask::NameToLayer(kCrowdLayer);
    // Skipped when either lookup gives a negative number, which cannot be used as a layer.
    if (runner >= 0 && crowd >= 0) engine::Physics::IgnoreLayerCollision(runner, crowd);
}

Runner::Player* RunnerBuilder::Build(engine::Transform* parent, const RunnerData& data,
                                     std::shared_ptr<Runner::SO::InputChannelSO> channel) {
    SeparateLayers();
    GameObject* runner = GameObject::Create("Runner", parent);
    const int runnerLayer = engine::LayerMask::NameToLayer(kRunnerLayer);
    if (runnerLayer >= 0) runner->SetLayer(runnerLayer);

    auto* controller = runner->AddComponent<engine::CharacterController>();
    controller->SetRadius(0.25f);
    controller->SetHeight(1.0f);
    // With a height of 1, a centre at 0.5 makes the capsule stand on the runner's origin, from y 0
    // to y 1.
    controller->SetCenter({0, 0.5f, 0});

    auto constrainer = std::make_shared<Runner::Locomotion::CrowdMovementConstrainer>();
    constrainer->_xLimit = kTrackHalfWidth;
    auto* mover = runner->AddComponent<Runner::Locomotion::RunnerMover>();
    mover->_characterController = controller;
    mover->_movementConstrainer = constrainer;
    mover->_shouldConstrainMovement = true;

    // Also puts both animation relays on the runner. The hand-over, the counter and the Player
    // below depend on what this call creates.
    Runner::Managers::CrowdManager* crowd = RunnerCrowdBuilder::Add(runner, data);

    runner->AddComponent<CrowdHandOver>()->_crowdRoot = crowd->instantiateRoot->GetGameObject();

    // A child of the members' root rather than of the runner, so it moves with that root, and its
    // local position is measured from there.
    GameObject* counter = GameObject::Create("Counter", crowd->instantiateRoot.Get());
    // The monitor subscribes when it is switched on, so its fields come first.
    counter->SetActive(false);
    counter->GetTransform()->SetLocalPosition(kCounterLocal);
    auto* label = counter->AddComponent<engine::TextMesh>();
    label->SetCharacterSize(0.55f);
    label->SetBold(true);
    label->SetColor(engine::Color{1, 1, 1, 1});
    label->SetOutlineColor(engine::Color{0.1f, 0.2f, 0.45f, 1});
    label->SetSortingOrder(10);
    auto* monitor = counter->AddComponent<VezedEvirarOzured::Monitors::PopulationCountMonitor>();
    monitor->_populationManagerBase = crowd;
    monitor->_monitorText = label;
    // Switched on with the crowd and the label already set, so the monitor finds both when it
    // subscribes.
    counter->SetActive(true);

    auto* player = runner->AddComponent<Runner::Player>();
    player->_runnerMover = mover;
    player->_populationManagerBase = crowd;
    // The channel is moved into the Player, so the parameter must not be used after this line.
    player->_inputChannelSo = std::move(channel);
    player->_startingEntityCount = kStartingEntityCount;
    player->_useAnimator = true;
    // Both relays were added by RunnerCrowdBuilder::Add; looked up before that call, they would
    // not be found on the runner.
    player->_animatorModifier = runner->GetComponent<Runner::GenericModifiers::AnimatorModifier>();
    player->_animationModifier = runner->GetComponent<Runner::GenericModifiers::AnimationModifier>();
    return player;
}

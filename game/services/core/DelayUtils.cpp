/*
 * Runs delayed actions as coroutines on one shared object, which both Delay overloads obtain
 * through Instance.
 */
#include "game/services/core/DelayUtils.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Zelk::Service {

DelayUtils* DelayUtils::Instance() {
    // Also true once the object has been destroyed, in which case a new one is made.
    if (!_instance) {
        engine::GameObject* object = engine::GameObject::Create(kObjectName);
        _instance = object->AddComponent<DelayUtils>();
        engine::DontDestroyOnLoad(object);
    }
    return _instance.Get();
}

engine::RoutineHandle DelayUtils::Delay(float delayInSeconds, std::function<void()> action) {
    return Instance()->StartCoroutine(WaitSeconds(delayInSeconds, std::move(action)));
}

engine::RoutineHandle DelayUtils::Delay(std::function<bool()> condition, std::function<void()> action) {
    return Instance()->StartCoroutine(WaitCondition(std::move(condition), std::move(action)));
}

// The action is taken by value so that it lives in the coroutine's frame; a reference could dangle
// after the wait.
engine::Routine DelayUtils::WaitSeconds(float seconds, std::function<void()> action) {
    co_await engine::WaitForSeconds{seconds};
    if (action) action();
}

engine::Routine DelayUtils::WaitCondition(std::function<bool()> condition, std::function<void()> action) {
    // With no condition the action runs without waiting.
    if (condition) co_await engine::WaitUntil{condition};
    if (action) action();
}

}  // namespace Zelk::Service

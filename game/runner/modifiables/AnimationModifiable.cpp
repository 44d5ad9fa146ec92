/*
 * Keeps the active animation in step with model swaps by listening to the object's transformator,
 * and replays the remembered clip after a swap or on enabling.
 */
#include "game/runner/modifiables/AnimationModifiable.h"

#include "game/runner/modifiables/TransformatorLookup.h"

namespace Runner::Modifiables {

void AnimationModifiable::Initialize() {
    _activeAnimation = _defaultAnimation;
    _transformator = TransformatorLookup::Find(*GetGameObject());
    if (auto* transformator = TransformatorLookup::As(_transformator.Get()))
        _transformedSubscription = transformator->Transformed().Add(
            *this, [this](engine::GameObject* obj) { Transformator_Transformed(obj); });
}

void AnimationModifiable::Transformator_Transformed(engine::GameObject* obj) {
    // A model without an Animation leaves this null; the clip name survives for the next swap.
    _activeAnimation = obj ? obj->GetComponent<engine::Animation>() : nullptr;
    if (!_playingAnimationName.empty()) Play(_playingAnimationName);
}

void AnimationModifiable::OnEnable() {
    if (!_playingAnimationName.empty()) Play(_playingAnimationName);
}

// The transformator is looked up again because it may be absent, in which case nothing was
// subscribed.
void AnimationModifiable::OnDestroy() {
    if (auto* transformator = TransformatorLookup::As(_transformator.Get()))
        transformator->Transformed().Remove(_transformedSubscription);
}

}  // namespace Runner::Modifiables

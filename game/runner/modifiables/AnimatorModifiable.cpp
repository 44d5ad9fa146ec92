/*
 * Forwards parameter changes to the current animator and restores the move bool when the component
 * is enabled or the model is swapped. SetMove records the name and value even with no animator
 * present, so Replay can apply them to a later one. The plain setters record nothing, so their
 * values are not restored.
 */
#include "game/runner/modifiables/AnimatorModifiable.h"

#include "game/runner/modifiables/TransformatorLookup.h"

namespace Runner::Modifiables {

void AnimatorModifiable::Initialize() {
    _activeAnimator = _defaultAnimator;
    _transformator = TransformatorLookup::Find(*GetGameObject());
    if (auto* transformator = TransformatorLookup::As(_transformator.Get()))
        _transformedSubscription = transformator->Transformed().Add(
            *this, [this](engine::GameObject* obj) { Transformator_Transformed(obj); });
}

void AnimatorModifiable::SetMove(const std::string& name, bool value) {
    SetMove(name, engine::Animator::StringToHash(name), value);
}

// Caches the lookup for the inline SetMove. If the id is absent or not a bool, the cached
// controller becomes null, so SetMove falls back to the name and searches again on its next call.
void AnimatorModifiable::FindBool(const std::shared_ptr<const engine::AnimatorController>& controller, int id) {
    const int index = controller ? controller->FindParameter(id) : -1;
    const bool isBool = index >= 0 && controller->Parameters()[static_cast<size_t>(index)].type ==
                                          engine::AnimatorParameterType::Bool;
    _boolController = isBool ? controller : nullptr;
    _boolControllerId = id;
    _boolIndex = isBool ? index : -1;
}

// Leaves _animState as it was: a later Replay sets the bool last named, true only if this value is
// above 0.
void AnimatorModifiable::SetMove(int id, float value) {
    if (auto* animator = _activeAnimator.Get()) animator->SetFloat(id, value);
    _moveValue = value;
    _moveHash = id;
}

void AnimatorModifiable::SetBool(const std::string& name, bool value) {
    if (auto* animator = _activeAnimator.Get()) animator->SetBool(name, value);
}

void AnimatorModifiable::SetFloat(int id, float value) {
    if (auto* animator = _activeAnimator.Get()) animator->SetFloat(id, value);
}

void AnimatorModifiable::SetTrigger(int id) {
    if (auto* animator = _activeAnimator.Get()) animator->SetTrigger(id);
}

void AnimatorModifiable::Replay() {
    if (!_animState.empty()) SetBool(_animState, _moveValue > 0);
}

void AnimatorModifiable::Transformator_Transformed(engine::GameObject* obj) {
    _activeAnimator = obj ? obj->GetComponent<engine::Animator>() : nullptr;
    Replay();
}

void AnimatorModifiable::OnEnable() {
    Replay();
}

void AnimatorModifiable::OnDestroy() {
    if (auto* transformator = TransformatorLookup::As(_transformator.Get()))
        transformator->Transformed().Remove(_transformedSubscription);
    // With the name cleared, Replay does nothing from here on.
    _animState.clear();
    _moveValue = 0;
}

}  // namespace Runner::Modifiables

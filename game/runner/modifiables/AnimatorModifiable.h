#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Runner::Modifiables {

// A member's animator as its relay drives it: it remembers the move parameter last set and sets it
// again when the member is switched on again or its model is swapped.
class AnimatorModifiable : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Animator> _defaultAnimator;

    engine::Animator* ActiveAnimator() const { return _activeAnimator.Get(); }
    float MoveValue() const { return _moveValue; }
    // Empty: no parameter set yet.
    const std::string& AnimState() const { return _animState; }

    void Initialize();
    void SetMove(const std::string& name, bool value);
    // The same with the name's id (Animator::StringToHash(name)) already known. Inline: a relay sets it
    // on every pooled member.
    void SetMove(const std::string& name, int id, bool value) {
        if (engine::Animator* animator = _activeAnimator.Get()) {
            // By id only where the controller has that bool: then no warning (the one place name and id
            // differ) can come.
            const auto& controller = animator->GetController();
            if (controller != _boolController || id != _boolControllerId) FindBool(controller, id);
            if (_boolController)
                animator->SetBoolAt(_boolIndex, value);
            else
                animator->SetBool(name, value);
        }
        if (!engine::SameAnimationName(_animState, name)) _animState = name;
        _moveValue = value ? 1.0f : 0.0f;
    }
    void SetMove(int id, float value);
    void SetBool(const std::string& name, bool value);
    void SetFloat(int id, float value);
    void SetTrigger(int id);
    void Transformator_Transformed(engine::GameObject* obj);

    bool WantsFrameCallbacks() const override { return false; }
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Replay();
    // Notes whether that controller has a bool of that id, and where.
    void FindBool(const std::shared_ptr<const engine::AnimatorController>& controller, int id);

    // What a relay's SetMove reads, together.
    engine::Ref<engine::Animator> _activeAnimator;
    // The controller last found to have a bool of id _boolControllerId (held, so no other controller
    // can take its address), else null.
    std::shared_ptr<const engine::AnimatorController> _boolController;
    int _boolControllerId = 0;
    // Where that bool stands among _boolController's parameters.
    int _boolIndex = -1;
    float _moveValue = 0;
    std::string _animState;
    int _moveHash = 0;
    engine::Ref<engine::Component> _transformator;
    int _transformedSubscription = 0;
};

}  // namespace Runner::Modifiables

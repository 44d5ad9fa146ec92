#pragma once

#include <memory>
#include <string>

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
    // The same with the name's id (Animator::StringToHash(name)) already known.
    void SetMove(const std::string& name, int id, bool value);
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

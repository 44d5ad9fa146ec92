#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/ActiveComponentList.h"
#include "engine/core/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    std::string clip;
    float length = 0;          // seconds of one pass at speed 1
    float normalizedTime = 0;  // passes so far: 2.5 is half-way through the third loop
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// A state machine driven by named parameters. Parameter changes take effect at the next step of the
// animation system (after Update); at most one transition fires per step, any-state transitions first,
// then those of the current state in their order. A trigger stays set until a transition that tests it
// fires (which consumes it) or it is reset.
class Animator : public Component {
  public:
    bool WantsFrameCallbacks() const override { return false; }

    // The id that the parameter functions take; the same for the same name in every run.
    static int StringToHash(std::string_view name) { return AnimatorController::HashName(name); }

    // Starts over in the controller's default state with its default parameter values.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& GetController() const { return controller_; }
    bool HasController() const { return controller_ != nullptr; }

    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    // The same for the bool at that index of this animator's controller's parameters, found there by the
    // caller (FindParameter): a relay setting one bool on many animators of one controller looks it up
    // once.
    void SetBoolAt(int index, bool value) {
        assert(controller_ && index >= 0 && static_cast<size_t>(index) < controller_->Parameters().size() &&
               controller_->Parameters()[static_cast<size_t>(index)].type == AnimatorParameterType::Bool);
        values_[index].b = value;
    }
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool IsTriggerSet(int id) const;

    AnimatorStateInfo GetCurrentStateInfo() const;
    // Empty without a controller.
    const std::string& CurrentStateName() const;
    float NormalizedTime() const;

    float GetSpeed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    AnimatorUpdateMode GetUpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Back to the default state and default parameter values.
    void Rebind();
    // Advances the current state by dt seconds and fires at most one transition.
    void Step(float dt);

    // Switched off, it holds its state and parameters and goes on from there when switched on again.
    void OnEnable() override;

  private:
    template <typename>
    friend class ActiveComponentList;

    struct Value {
        bool b = false;  // bools and triggers
        float f = 0;
        int i = 0;
    };
    // Index of the parameter of that id and type, or -1 after a warning.
    int Resolve(int id, std::string_view name, AnimatorParameterType type, const char* action) const;
    bool ConditionHolds(const AnimatorCondition& c) const;
    bool TransitionReady(const AnimatorTransition& t) const;
    void Fire(const AnimatorTransition& t);

    // What a step reads, together after the component's own flags: the parameter values of a small
    // controller sit in the component itself.
    static constexpr size_t kInlineValues = 4;
    int state_ = -1;
    float stateTime_ = 0;
    float speed_ = 1;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    mutable bool warnedNoController_ = false;
    bool listed_ = false;
    std::shared_ptr<const AnimatorController> controller_;
    // One per parameter of the controller: inlineValues_ or, for a larger one, moreValues_.
    Value* values_ = inlineValues_;
    Value inlineValues_[kInlineValues];
    std::vector<Value> moreValues_;
};

}  // namespace engine

/*
 * Runs one object's progress through a controller that it only reads: the controller holds states,
 * transitions and parameter definitions, while the Animator keeps its current state index, the
 * time spent there and its own parameter values. The public setters and getters by name or id go
 * through Resolve, which turns an id into an index into values_. OnEnable registers the component
 * with AnimationSystem, which calls Step; Step adds time, looks for a ready transition and lets
 * Fire change the state. SetController ends in Rebind, since old indices and values mean nothing
 * in another controller.
 */
#include "engine/animation/Animator.h"

#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {

const char* TypeWord(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Int:
            return "an integer";
        case AnimatorParameterType::Trigger:
            return "a trigger";
    }
    return "?";
}

// An empty name means that the caller used an id overload, so the text becomes "with id 7" instead
// of "'speed'".
std::string Describe(int id, std::string_view name) {
    return name.empty() ? std::string("with id ") + std::to_string(id)
                        : std::string("'") + std::string(name) + "'";
}

}  // namespace

// A null controller is accepted: Rebind then leaves state_ at -1 and Step does nothing. Clearing
// the flag lets the missing-controller warning appear once more after each call.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    warnedNoController_ = false;
    Rebind();
}

// Chooses where the values live: up to 4 parameters use the array inside the component, a fifth
// moves all of them to moreValues_. values_ returns to the inline array first, so it never points
// into the cleared vector.
void Animator::Rebind() {
    moreValues_.clear();
    values_ = inlineValues_;
    state_ = -1;
    stateTime_ = 0;
    if (!controller_) return;
    const auto& parameters = controller_->Parameters();
    if (parameters.size() > kInlineValues) {
        moreValues_.resize(parameters.size());
        // Taken after the resize, which may move the storage; any later resize of moreValues_
        // would need values_ set again.
        values_ = moreValues_.data();
    }
    for (size_t i = 0; i < parameters.size(); ++i) {
        Value& v = values_[i];
        v.b = parameters[i].defaultBool;
        v.f = parameters[i].defaultFloat;
        v.i = parameters[i].defaultInt;
    }
    state_ = controller_->DefaultState();
}

// The index returned fits both the controller's parameter list and values_. On -1 the setters
// change nothing and the getters return false or 0.
int Animator::Resolve(int id, std::string_view name, AnimatorParameterType type, const char* action) const {
    if (!controller_) {
        // Warned once, because game code may set parameters every frame; the flag is mutable so
        // that const getters can use this too. The two warnings below repeat on each bad call.
        if (!warnedNoController_) {
            warnedNoController_ = true;
            Log::Warning("Animator on '" + GetName() + "' has no controller; cannot " + action +
                         " parameter " + Describe(id, name) + ".");
        }
        return -1;
    }
    const int index = controller_->FindParameter(id);
    if (index < 0) {
        Log::Warning("Animator on '" + GetName() + "': there is no parameter " + Describe(id, name) + ".");
        return -1;
    }
    const AnimatorParameterType actual = controller_->Parameters()[index].type;
    // Bools and triggers share Value::b, so without this test SetBool could set a trigger
    // unnoticed.
    if (actual != type) {
        Log::Warning("Animator on '" + GetName() + "': parameter " + Describe(id, name) + " is " +
                     TypeWord(actual) + ", not " + TypeWord(type) + ".");
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    // Only the hash finds the parameter; the name goes along for the warning text.
    int i = Resolve(StringToHash(name), name, AnimatorParameterType::Bool, "set");
    if (i >= 0) values_[i].b = value;
}
void Animator::SetBool(int id, bool value) {
    int i = Resolve(id, {}, AnimatorParameterType::Bool, "set");
    if (i >= 0) values_[i].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Resolve(StringToHash(name), name, AnimatorParameterType::Bool, "read");
    return i >= 0 && values_[i].b;
}
bool Animator::GetBool(int id) const {
    int i = Resolve(id, {}, AnimatorParameterType::Bool, "read");
    return i >= 0 && values_[i].b;
}
void Animator::SetFloat(std::string_view name, float value) {
    int i = Resolve(StringToHash(name), name, AnimatorParameterType::Float, "set");
    if (i >= 0) values_[i].f = value;
}
void Animator::SetFloat(int id, float value) {
    int i = Resolve(id, {}, AnimatorParameterType::Float, "set");
    if (i >= 0) values_[i].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Resolve(StringToHash(name), name, AnimatorParameterType::Float, "read");
    return i >= 0 ? values_[i].f : 0.0f;
}
float Animator::GetFloat(int id) const {
    int i = Resolve(id, {}, AnimatorParameterType::Float, "read");
    return i >= 0 ? values_[i].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    int i = Resolve(StringToHash(name), name, AnimatorParameterType::Int, "set");
    if (i >= 0) values_[i].i = value;
}
void Animator::SetInteger(int id, int value) {
    int i = Resolve(id, {}, AnimatorParameterType::Int, "set");
    if (i >= 0) values_[i].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    int i = Resolve(StringToHash(name), name, AnimatorParameterType::Int, "read");
    return i >= 0 ? values_[i].i : 0;
}
int Animator::GetInteger(int id) const {
    int i = Resolve(id, {}, AnimatorParameterType::Int, "read");
    return i >= 0 ? values_[i].i : 0;
}
void Animator::SetTrigger(std::string_view name) {
    int i = Resolve(StringToHash(name), name, AnimatorParameterType::Trigger, "set");
    // A flag, not a count: setting it twice before a step still gives one firing.
    if (i >= 0) values_[i].b = true;
}
void Animator::SetTrigger(int id) {
    int i = Resolve(id, {}, AnimatorParameterType::Trigger, "set");
    if (i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    int i = Resolve(StringToHash(name), name, AnimatorParameterType::Trigger, "reset");
    if (i >= 0) values_[i].b = false;
}
void Animator::ResetTrigger(int id) {
    int i = Resolve(id, {}, AnimatorParameterType::Trigger, "reset");
    if (i >= 0) values_[i].b = false;
}
bool Animator::IsTriggerSet(int id) const {
    // Only looks; the trigger stays set, as Fire and ResetTrigger are what clear it.
    int i = Resolve(id, {}, AnimatorParameterType::Trigger, "read");
    return i >= 0 && values_[i].b;
}

AnimatorStateInfo Animator::GetCurrentStateInfo() const {
    AnimatorStateInfo info;
    if (!controller_ || state_ < 0) return info;
    const AnimatorStateDef& s = controller_->States()[state_];
    info.name = s.name;
    info.nameHash = s.nameHash;
    info.clip = s.clip;
    info.length = s.length;
    // Not wrapped, even for a looping state: 2 seconds into a state of 0.8 seconds gives 2.5.
    info.normalizedTime = stateTime_ / s.length;
    info.loop = s.loop;
    return info;
}

const std::string& Animator::CurrentStateName() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (!controller_ || state_ < 0) return none;
    return controller_->States()[state_].name;
}

float Animator::NormalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    return stateTime_ / controller_->States()[state_].length;
}

// c.parameter is an index fixed when the controller was loaded, so values_ must belong to that
// same controller. Bool and float conditions treat any unexpected mode as If or Less; ModeFits
// keeps such modes out at load.
inline bool Animator::ConditionHolds(const AnimatorCondition& c) const {
    const Value& v = values_[c.parameter];
    switch (c.type) {
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            return c.mode == AnimatorConditionMode::IfNot ? !v.b : v.b;
        case AnimatorParameterType::Float:
            return c.mode == AnimatorConditionMode::Greater ? v.f > c.threshold : v.f < c.threshold;
        case AnimatorParameterType::Int: {
            // Thresholds are floats, so the integer is compared as one; beyond 16777216
            // neighbouring integers can round to the same float.
            const float x = static_cast<float>(v.i);
            switch (c.mode) {
                case AnimatorConditionMode::Greater:
                    return x > c.threshold;
                case AnimatorConditionMode::Less:
                    return x < c.threshold;
                case AnimatorConditionMode::Equals:
                    return x == c.threshold;
                case AnimatorConditionMode::NotEqual:
                    return x != c.threshold;
                default:
                    return false;
            }
        }
    }
    return false;
}

inline bool Animator::TransitionReady(const AnimatorTransition& t) const {
    // Exit time counts passes of the current state, also for any-state transitions: 0.75 of a 2
    // second state is reached at 1.5 seconds. As the time does not wrap, it stays reached until
    // the state changes.
    if (t.hasExitTime && stateTime_ / controller_->States()[state_].length < t.exitTime) return false;
    for (const auto& c : t.conditions)
        if (!ConditionHolds(c)) return false;
    return true;
}

void Animator::Fire(const AnimatorTransition& t) {
    // Clears only the triggers this transition tested; others stay set for a later step.
    for (const auto& c : t.conditions)
        if (c.type == AnimatorParameterType::Trigger) values_[c.parameter].b = false;
    state_ = t.to;
    // Time past the exit point is dropped, not carried into the new state. A transition to the
    // same state restarts it here.
    stateTime_ = 0;
}

void Animator::Step(float dt) {
    if (!controller_ || state_ < 0) return;
    const AnimatorStateDef& current = controller_->States()[state_];
    // A step of 0.1 seconds at animator speed 2 and state speed 1.5 adds 0.3. With dt at 0 no time
    // passes, but transitions are still tested, so a parameter change can take effect.
    if (dt > 0) stateTime_ += dt * speed_ * current.speed;
    const auto& all = controller_->Transitions();
    for (int index : controller_->AnyStateTransitions()) {
        const AnimatorTransition& t = all[index];
        // Without this, an any-state transition on a bool that stays true would restart its target
        // on every step.
        if (t.to == state_ && !t.canTransitionToSelf) continue;
        if (TransitionReady(t)) {
            Fire(t);
            // Leaving here means the new state's own transitions wait for the next step, so a
            // chain of three states takes at least two steps.
            return;
        }
    }
    for (int index : current.transitions) {
        const AnimatorTransition& t = all[index];
        if (TransitionReady(t)) {
            Fire(t);
            return;
        }
    }
}

void Animator::OnEnable() {
    World::Current().GetSystem<AnimationSystem>().Add(this);
}

}  // namespace engine

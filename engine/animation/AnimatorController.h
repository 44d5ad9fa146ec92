#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/AssetFiles.h"

namespace engine {

enum class AnimatorParameterType { Bool, Float, Int, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    int id = 0;  // AnimatorController::HashName(name)
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;
    float defaultFloat = 0;
    int defaultInt = 0;
};

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    AnimatorParameterType type = AnimatorParameterType::Bool;  // that parameter's, kept here for the step
};

struct AnimatorTransition {
    int from = -1;  // -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;               // normalized time of the source state
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorStateDef {
    std::string name;
    int nameHash = 0;
    std::string clip;
    float length = 1;  // seconds at speed 1
    bool loop = true;
    float speed = 1;
    std::vector<int> transitions;  // indices into Transitions(), in evaluation order
};

// The state graph of an animator, read from a JSON file in assets/animation/:
//   { "parameters": [{"name": "run", "type": "bool|float|int|trigger", "default": ...}],
//     "defaultState": "idle",
//     "states": [{"name": "idle", "clip": "idle", "length": 1.0, "loop": true, "speed": 1}],
//     "transitions": [{"from": "idle" or "*" (any state), "to": "run",
//                      "conditions": [{"parameter": "run", "mode": "if|ifNot|greater|less|equals|notEqual",
//                                      "threshold": 0}],
//                      "hasExitTime": false, "exitTime": 1, "canTransitionToSelf": true}] }
// Shared read-only between every animator that uses it.
class AnimatorController : public Asset {
  public:
    // Throws DataError naming the file, the entry and the reason.
    static std::shared_ptr<AnimatorController> FromJson(const Json& json, const std::string& file);
    static std::shared_ptr<AnimatorController> Load(const std::string& relative);
    // The asset registered in Resources under that name, else assets/animation/<name>.json, read once.
    static std::shared_ptr<AnimatorController> LoadByName(const std::string& name);

    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimatorStateDef>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    const std::vector<int>& AnyStateTransitions() const { return anyState_; }
    int DefaultState() const { return defaultState_; }

    // The id of a parameter or state name (32-bit FNV-1a), the same in every run.
    static int HashName(std::string_view name);

    // -1 when absent.
    int FindParameter(int id) const;
    int FindState(std::string_view name) const;

  private:
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorStateDef> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<int> anyState_;
    std::unordered_map<int, int> parameterById_;
    int defaultState_ = 0;
};

}  // namespace engine

/*
 * Builds an AnimatorController from JSON and refuses bad data with a DataError that names the file
 * and the place, so a half-built controller is never returned. FromJson must read parameters, then
 * states, then transitions, because transitions name the other two and are stored with their
 * indices. Those indices are what Animator uses while stepping, so the order of the lists must not
 * change after loading. Load reads a file anew on each call, while LoadByName looks in Resources
 * and a cache kept with the current world before it reads one.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Resources.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A state's clip and a transition's wait are a few seconds at most: a fighter stuck in a long
// attack or death never finishes its fight.
constexpr float kMaxStateSeconds = 10;
// A factor on time: at 100, a state of 2 seconds completes a pass in 0.02 seconds.
constexpr float kMaxStateSpeed = 100;
// Counted in passes of the state, not seconds: 100 passes of a state of 0.5 seconds last 50
// seconds at speed 1.
constexpr float kMaxExitTime = 100;

// Written as "from" in a transition that may start in any state; states may not use it as a name.
constexpr const char* kAnyState = "*";

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Reads typed fields from JSON objects and fails with the path of the entry, such as
// "states[2].length". In the methods with a fallback, it covers only an absent key: a value that
// is present but of the wrong kind is an error. It keeps a reference to the file name, so that
// string must outlive the reader.
class Reader {
public:
    explicit Reader(const std::string& file) : file_(file) {}

    // Being noreturn, it lets the code after a failed check rely on that check, and lets ParseMode
    // end without a return.
    [[noreturn]] void Fail(const std::string& entry, const std::string& reason) const {
        throw DataError(file_, entry, reason);
    }

    // Returns a reference into obj, or to a shared empty list when an optional key is absent, so
    // callers can loop without a special case. The JSON must stay alive while the result is used.
    const Json& Array(const Json& obj, const char* key, const std::string& entry, bool required) const {
        static const Json empty = Json::array();
        if (!obj.contains(key)) {
            if (required) Fail(entry, std::string("missing \"") + key + "\"");
            return empty;
        }
        const Json& v = obj.at(key);
        if (!v.is_array()) Fail(entry + "." + key, "must be a list");
        return v;
    }

    std::string Text(const Json& obj, const char* key, const std::string& entry) const {
        if (!obj.contains(key)) Fail(entry, std::string("missing \"") + key + "\"");
        const Json& v = obj.at(key);
        if (!v.is_string() || v.get<std::string>().empty())
            Fail(entry + "." + key, "must be a non-empty text");
        return v.get<std::string>();
    }

    std::string TextOr(const Json& obj, const char* key, const std::string& entry,
                       const std::string& fallback) const {
        if (!obj.contains(key)) return fallback;
        return Text(obj, key, entry);
    }

    float Number(const Json& obj, const char* key, const std::string& entry, float fallback,
                 bool required) const {
        if (!obj.contains(key)) {
            // With required set, the fallback is never used.
            if (required) Fail(entry, std::string("missing \"") + key + "\"");
            return fallback;
        }
        const Json& v = obj.at(key);
        if (!v.is_number()) Fail(entry + "." + key, "must be a number");
        const double d = v.get<double>();
        // NaN compares false with everything, so it would slip through the callers' range checks
        // such as "length <= 0".
        if (!std::isfinite(d)) Fail(entry + "." + key, "must be a finite number");
        return static_cast<float>(d);
    }

    bool Flag(const Json& obj, const char* key, const std::string& entry, bool fallback) const {
        if (!obj.contains(key)) return fallback;
        const Json& v = obj.at(key);
        if (!v.is_boolean()) Fail(entry + "." + key, "must be true or false");
        return v.get<bool>();
    }

private:
    const std::string& file_;
};

AnimatorConditionMode ParseMode(const Reader& r, const std::string& text, const std::string& entry) {
    if (text == "if") return AnimatorConditionMode::If;
    if (text == "ifNot") return AnimatorConditionMode::IfNot;
    if (text == "greater") return AnimatorConditionMode::Greater;
    if (text == "less") return AnimatorConditionMode::Less;
    if (text == "equals") return AnimatorConditionMode::Equals;
    if (text == "notEqual") return AnimatorConditionMode::NotEqual;
    r.Fail(entry, "unknown mode \"" + text + "\" (if, ifNot, greater, less, equals, notEqual)");
}

// Animator::ConditionHolds relies on this table: for a float it reads any mode but Greater as
// Less, so an Equals let through here would compare wrongly. Triggers take only If, while float
// has no equality modes.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
        case AnimatorParameterType::Trigger:
            return mode == AnimatorConditionMode::If;
        case AnimatorParameterType::Float:
            return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
        case AnimatorParameterType::Int:
            return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less ||
                   mode == AnimatorConditionMode::Equals || mode == AnimatorConditionMode::NotEqual;
    }
    return false;
}

}  // namespace

// The 32-bit FNV-1a hash of the name's bytes. Unsigned bytes and wrapping 32-bit arithmetic give
// the same id on every run and platform. The id may be negative, which is normal; -1 as "not
// found" applies to indices, not ids.
int AnimatorController::HashName(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Gives the index into parameters_, or -1. Both ways of searching must agree, so whatever adds a
// parameter must also enter it in parameterById_, even while there are 8 or fewer.
int AnimatorController::FindParameter(int id) const {
    // Ids are unique: a few parameters are found sooner by looking at each.
    if (parameters_.size() <= 8) {
        for (size_t i = 0; i < parameters_.size(); ++i)
            if (parameters_[i].id == id) return static_cast<int>(i);
        return -1;
    }
    auto it = parameterById_.find(id);
    return it == parameterById_.end() ? -1 : it->second;
}

// Searches the states added so far, which lets FromJson use it both to catch duplicates while
// reading states and to resolve names afterwards.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, const std::string& file) {
    Reader r(file);
    if (!json.is_object()) r.Fail("", "must be an object");
    AssetFiles::RefuseUnknownFields(json, {"parameters", "defaultState", "states", "transitions"}, file, "");
    auto c = std::make_shared<AnimatorController>();

    const Json& params = r.Array(json, "parameters", "parameters", false);
    for (size_t i = 0; i < params.size(); ++i) {
        const std::string entry = std::string("parameters[") + std::to_string(i) + "]";
        const Json& p = params[i];
        if (!p.is_object()) r.Fail(entry, "must be an object");
        AssetFiles::RefuseUnknownFields(p, {"name", "type", "default"}, file, entry);
        AnimatorParameter def;
        def.name = r.Text(p, "name", entry);
        const std::string type = r.Text(p, "type", entry);
        if (type == "bool")
            def.type = AnimatorParameterType::Bool;
        else if (type == "float")
            def.type = AnimatorParameterType::Float;
        else if (type == "int")
            def.type = AnimatorParameterType::Int;
        else if (type == "trigger")
            def.type = AnimatorParameterType::Trigger;
        else
            r.Fail(entry + ".type", "unknown type \"" + type + "\" (bool, float, int, trigger)");
        // The type decides what "default" may hold: true or false, a number, a whole number, or
        // nothing at all for a trigger. Only the matching default field is written.
        switch (def.type) {
            case AnimatorParameterType::Bool:
                def.defaultBool = r.Flag(p, "default", entry, false);
                break;
            case AnimatorParameterType::Float:
                def.defaultFloat = r.Number(p, "default", entry, 0, false);
                break;
            case AnimatorParameterType::Int: {
                const float v = r.Number(p, "default", entry, 0, false);
                // 3 passes and 2.5 fails, as its floor is 2.
                if (v != std::floor(v)) r.Fail(entry + ".default", "must be a whole number");
                def.defaultInt = static_cast<int>(v);
                break;
            }
            case AnimatorParameterType::Trigger:
                if (p.contains("default")) r.Fail(entry + ".default", "a trigger has no default");
                break;
        }
        def.id = HashName(def.name);
        // Lookups go by id alone, so two names with one hash could not be told apart and the
        // second is refused. The name is compared first, since equal names also have equal ids and
        // deserve the clearer message.
        for (auto& other : c->parameters_) {
            if (other.name == def.name) r.Fail(entry, "the parameter \"" + def.name + "\" is listed twice");
            if (other.id == def.id)
                r.Fail(entry, "\"" + def.name + "\" and \"" + other.name + "\" have the same id; rename one");
        }
        // The size before the push is the index the new parameter is about to get; after the push
        // it would be one too high.
        c->parameterById_[def.id] = static_cast<int>(c->parameters_.size());
        c->parameters_.push_back(std::move(def));
    }

    const Json& states = r.Array(json, "states", "states", true);
    if (states.empty()) r.Fail("states", "needs at least one state");
    for (size_t i = 0; i < states.size(); ++i) {
        const std::string entry = std::string("states[") + std::to_string(i) + "]";
        const Json& s = states[i];
        if (!s.is_object()) r.Fail(entry, "must be an object");
        AssetFiles::RefuseUnknownFields(s, {"name", "clip", "length", "loop", "speed"}, file, entry);
        AnimatorStateDef def;
        def.name = r.Text(s, "name", entry);
        if (def.name == kAnyState) r.Fail(entry + ".name", "\"*\" stands for any state and cannot name one");
        if (c->FindState(def.name) >= 0) r.Fail(entry, "the state \"" + def.name + "\" is listed twice");
        def.nameHash = HashName(def.name);
        // A state "Run" without a clip uses the clip name "Run".
        def.clip = r.TextOr(s, "clip", entry, def.name);
        def.length = r.Number(s, "length", entry, 1, true);
        // Animator divides the state's time by this length, so zero must not get in.
        if (def.length <= 0) r.Fail(entry + ".length", "must be more than 0 seconds");
        if (def.length > kMaxStateSeconds)
            r.Fail(entry + ".length",
                   "must be at most " + std::to_string(static_cast<int>(kMaxStateSeconds)) + " seconds");
        def.loop = r.Flag(s, "loop", entry, true);
        def.speed = r.Number(s, "speed", entry, 1, false);
        // Zero is allowed: time then stands still in the state, and a transition out of it with an
        // exit time above 0 never becomes ready by waiting.
        if (def.speed < 0) r.Fail(entry + ".speed", "must not be negative");
        if (def.speed > kMaxStateSpeed)
            r.Fail(entry + ".speed", "must be at most " + std::to_string(static_cast<int>(kMaxStateSpeed)));
        c->states_.push_back(std::move(def));
    }

    // Comes after the states because the name is stored as an index into them.
    if (json.contains("defaultState")) {
        const std::string name = r.Text(json, "defaultState", "defaultState");
        c->defaultState_ = c->FindState(name);
        if (c->defaultState_ < 0) r.Fail("defaultState", "no state is named \"" + name + "\"");
    }

    const Json& transitions = r.Array(json, "transitions", "transitions", false);
    for (size_t i = 0; i < transitions.size(); ++i) {
        const std::string entry = std::string("transitions[") + std::to_string(i) + "]";
        const Json& t = transitions[i];
        if (!t.is_object()) r.Fail(entry, "must be an object");
        AssetFiles::RefuseUnknownFields(
            t, {"from", "to", "hasExitTime", "exitTime", "canTransitionToSelf", "conditions"}, file, entry);
        AnimatorTransition def;
        const std::string from = r.Text(t, "from", entry);
        if (from == kAnyState) {
            // The -1 marks any state; further down it sends the transition to anyState_ instead of
            // to one state's list.
            def.from = -1;
        } else {
            def.from = c->FindState(from);
            if (def.from < 0) r.Fail(entry + ".from", "no state is named \"" + from + "\"");
        }
        const std::string to = r.Text(t, "to", entry);
        def.to = c->FindState(to);
        if (def.to < 0) r.Fail(entry + ".to", "no state is named \"" + to + "\"");
        def.hasExitTime = r.Flag(t, "hasExitTime", entry, false);
        // Checked even when hasExitTime is false, though stepping then ignores it. The fallback of
        // 1 means after one full pass.
        def.exitTime = r.Number(t, "exitTime", entry, 1, false);
        if (def.exitTime < 0) r.Fail(entry + ".exitTime", "must not be negative");
        if (def.exitTime > kMaxExitTime)
            r.Fail(entry + ".exitTime", "must be at most " + std::to_string(static_cast<int>(kMaxExitTime)) +
                                            " passes of its state");
        def.canTransitionToSelf = r.Flag(t, "canTransitionToSelf", entry, true);

        const Json& conditions = r.Array(t, "conditions", entry, false);
        for (size_t k = 0; k < conditions.size(); ++k) {
            const std::string centry = entry + std::string(".conditions[") + std::to_string(k) + "]";
            const Json& cj = conditions[k];
            if (!cj.is_object()) r.Fail(centry, "must be an object");
            AssetFiles::RefuseUnknownFields(cj, {"parameter", "mode", "threshold"}, file, centry);
            AnimatorCondition cond;
            const std::string param = r.Text(cj, "parameter", centry);
            // The lookup compares hashes only, so an unknown name could land on another parameter
            // with the same id. Comparing the stored name as well turns that into an error.
            cond.parameter = c->FindParameter(HashName(param));
            if (cond.parameter < 0 || c->parameters_[cond.parameter].name != param)
                r.Fail(centry + ".parameter", "no parameter is named \"" + param + "\"");
            // The fallback "if" suits bools and triggers; a float or int condition without a mode
            // is therefore refused by ModeFits just below.
            cond.mode = ParseMode(r, r.TextOr(cj, "mode", centry, "if"), centry + ".mode");
            const AnimatorParameterType type = c->parameters_[cond.parameter].type;
            // Copied into the condition so that testing it in a step needs no look at the
            // parameter list.
            cond.type = type;
            if (!ModeFits(type, cond.mode))
                r.Fail(centry + ".mode", std::string("does not fit a ") + TypeName(type) + " parameter");
            const bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
            // Required only for float and int; bool and trigger conditions may carry a threshold,
            // but stepping does not read it.
            cond.threshold = r.Number(cj, "threshold", centry, 0, numeric);
            def.conditions.push_back(cond);
        }
        if (def.conditions.empty() && !def.hasExitTime)
            r.Fail(entry, "needs a condition or an exit time, or it would fire at once every frame");

        // Taken before the push at the end of the loop, so it is this transition's own index. The
        // transitions stay in one list, and anyState_ and the states hold indices into it. Those
        // lists keep the file's order, which is also the priority: Step fires the first ready one.
        const int index = static_cast<int>(c->transitions_.size());
        if (def.from < 0)
            c->anyState_.push_back(index);
        else
            c->states_[def.from].transitions.push_back(index);
        c->transitions_.push_back(std::move(def));
    }
    return c;
}

// Makes a new controller on each call and names it after its path; sharing is left to LoadByName.
std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& relative) {
    auto c = FromJson(AssetFiles::ReadJson(relative), relative);
    c->SetName(relative);
    return c;
}

// An asset already in Resources wins over the file, so "hero" reads animation/hero.json only if
// neither Resources nor the cache has it.
std::shared_ptr<AnimatorController> AnimatorController::LoadByName(const std::string& name) {
    if (auto found = Resources::LoadAsset<AnimatorController>(name)) return found;
    // A cache of our own, so a template or asset of another kind with the same name is never replaced.
    using Cache = std::unordered_map<std::string, std::shared_ptr<AnimatorController>>;
    auto& cache = World::Current().GetState<Cache>();
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    auto c = Load("animation/" + name + ".json");
    // Reached only when Load succeeds. A file that throws leaves no entry, so the next call reads
    // it again. Later calls in the same world share this one controller.
    cache[name] = c;
    return c;
}

}  // namespace engine

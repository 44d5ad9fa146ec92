#pragma once

#include <map>
#include <string>

#include "engine/core/AssetFiles.h"
#include "sdk/common/ScriptedAnswers.h"

namespace sdk::script {

// Where a field of a stand-in's script file stands, for the error that names it.
struct Field {
    const std::string& file;
    std::string path;
};

template <typename Outcome>
Outcome ReadOutcome(const engine::Json& name, const Field& at, const std::map<std::string, Outcome>& names) {
    if (!name.is_string()) throw engine::DataError(at.file, at.path, "must be the name of an answer");
    auto it = names.find(name.get<std::string>());
    if (it == names.end()) {
        std::string known;
        for (const auto& [n, _] : names) known += (known.empty() ? "" : ", ") + n;
        throw engine::DataError(at.file, at.path, "'" + name.get<std::string>() + "' is not one of " + known);
    }
    return it->second;
}

inline double ReadSeconds(const engine::Json& object, const char* name, const Field& at) {
    if (!object.contains(name)) return 0;
    const engine::Json& v = object[name];
    if (!v.is_number() || v.get<double>() < 0)
        throw engine::DataError(at.file, at.path + "." + name, "must be a number of seconds, 0 or more");
    return v.get<double>();
}

inline bool ReadBool(const engine::Json& object, const char* name, const Field& at, bool fallback) {
    if (!object.contains(name)) return fallback;
    if (!object[name].is_boolean()) throw engine::DataError(at.file, at.path + name, "must be true or false");
    return object[name].get<bool>();
}

// An answer is its outcome's name alone, or an object with the name and its times ("delay", and
// "length" for answers that have one).
template <typename Answer, typename Outcome>
Answer ReadAnswer(const engine::Json& json, const Field& at, const std::map<std::string, Outcome>& names) {
    Answer answer;
    if (!json.is_object()) {
        answer.Outcome = ReadOutcome(json, at, names);
        return answer;
    }
    if (!json.contains("answer")) throw engine::DataError(at.file, at.path + ".answer", "is missing");
    answer.Outcome = ReadOutcome(json["answer"], Field{at.file, at.path + ".answer"}, names);
    answer.Delay = ReadSeconds(json, "delay", at);
    if constexpr (requires { answer.Length; }) answer.Length = ReadSeconds(json, "length", at);
    return answer;
}

// Reads the queue json[queueName] (a list of answers) and the default json[queueName + "_default"].
template <typename Answer, typename Outcome>
void ReadAnswers(const engine::Json& json, const Field& at, const char* queueName,
                 const std::map<std::string, Outcome>& names, ScriptedAnswers<Answer>& into) {
    const std::string queueField = at.path + queueName;
    if (json.contains(queueName)) {
        const engine::Json& list = json[queueName];
        if (!list.is_array()) throw engine::DataError(at.file, queueField, "must be a list of answers");
        for (size_t i = 0; i < list.size(); ++i)
            into.Push(ReadAnswer<Answer>(list[i], Field{at.file, queueField + "[" + std::to_string(i) + "]"},
                                         names));
    }
    const std::string defaultName = std::string(queueName) + "_default";
    if (json.contains(defaultName))
        into.SetDefault(ReadAnswer<Answer>(json[defaultName], Field{at.file, at.path + defaultName}, names));
}

// The JSON object in path; none when there is no file. Throws engine::DataError when it is not
// valid JSON or not one object.
engine::Json ReadScriptFile(const std::string& path, bool& exists);

}  // namespace sdk::script

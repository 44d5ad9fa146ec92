#include "sdk/common/AdScript.h"

#include <map>

namespace sdk {
namespace {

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

double ReadSeconds(const engine::Json& object, const char* name, const Field& at) {
    if (!object.contains(name)) return 0;
    const engine::Json& v = object[name];
    if (!v.is_number() || v.get<double>() < 0)
        throw engine::DataError(at.file, at.path + "." + name, "must be a number of seconds, 0 or more");
    return v.get<double>();
}

// An answer is its outcome's name alone, or an object with the name and its times.
template <typename Answer, typename Outcome>
Answer ReadAnswer(const engine::Json& json, const Field& at, const std::map<std::string, Outcome>& names,
                  bool hasLength) {
    Answer answer;
    if (!json.is_object()) {
        answer.Outcome = ReadOutcome(json, at, names);
        return answer;
    }
    if (!json.contains("answer")) throw engine::DataError(at.file, at.path + ".answer", "is missing");
    answer.Outcome = ReadOutcome(json["answer"], Field{at.file, at.path + ".answer"}, names);
    answer.Delay = ReadSeconds(json, "delay", at);
    if constexpr (requires { answer.Length; }) {
        if (hasLength) answer.Length = ReadSeconds(json, "length", at);
    }
    return answer;
}

template <typename Answer, typename Outcome>
void ReadAnswers(const engine::Json& json, const Field& format, const char* queueName,
                 const std::map<std::string, Outcome>& names, bool hasLength, ScriptedAnswers<Answer>& into) {
    const std::string queueField = format.path + queueName;
    if (json.contains(queueName)) {
        const engine::Json& list = json[queueName];
        if (!list.is_array()) throw engine::DataError(format.file, queueField, "must be a list of answers");
        for (size_t i = 0; i < list.size(); ++i)
            into.Push(ReadAnswer<Answer>(
                list[i], Field{format.file, queueField + "[" + std::to_string(i) + "]"}, names, hasLength));
    }
    const std::string defaultName = std::string(queueName) + "_default";
    if (json.contains(defaultName))
        into.SetDefault(ReadAnswer<Answer>(json[defaultName], Field{format.file, format.path + defaultName},
                                           names, hasLength));
}

}  // namespace

AdScript AdScript::FromJson(const engine::Json& json, const std::string& file, const std::string& prefix) {
    static const std::map<std::string, LoadOutcome> loadNames = {
        {"fill", LoadOutcome::Fill}, {"no_fill", LoadOutcome::NoFill}, {"silent", LoadOutcome::Silent}};
    static const std::map<std::string, ShowOutcome> showNames = {
        {"complete", ShowOutcome::Complete},
        {"closed_before_reward", ShowOutcome::ClosedBeforeReward},
        {"display_failure", ShowOutcome::DisplayFailure},
        {"silent", ShowOutcome::Silent},
        {"viewer", ShowOutcome::Viewer}};
    if (!json.is_object()) throw engine::DataError(file, prefix, "must be an object");
    const Field format{file, prefix.empty() ? prefix : prefix + "."};
    AdScript script;
    ReadAnswers(json, format, "load", loadNames, false, script.Loads);
    ReadAnswers(json, format, "show", showNames, true, script.Shows);
    if (json.contains("revenue")) {
        const engine::Json& v = json["revenue"];
        if (!v.is_number() || v.get<double>() < 0)
            throw engine::DataError(file, format.path + "revenue", "must be an amount in dollars, 0 or more");
        script.Revenue = v.get<double>();
    }
    return script;
}

}  // namespace sdk

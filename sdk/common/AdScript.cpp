/*
 * Turns one ad format's JSON section into an AdScript: names are looked up in the two maps,
 * ReadAnswers fills the load and show answers, and whatever the section leaves out keeps the
 * class's defaults.
 */
#include "sdk/common/AdScript.h"

#include <map>

#include "sdk/common/ScriptReading.h"

namespace sdk {
using script::Field;
using script::ReadAnswers;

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
    // ReadAnswers appends field names straight to this path, so the dot belongs here: prefix
    // "rewarded" gives "rewarded.revenue" in an error, an empty prefix just "revenue".
    const Field format{file, prefix.empty() ? prefix : prefix + "."};
    AdScript result;
    ReadAnswers(json, format, "load", loadNames, result.Loads);
    ReadAnswers(json, format, "show", showNames, result.Shows);
    if (json.contains("revenue")) {
        const engine::Json& v = json["revenue"];
        // The type is tested before the amount is read, so a string ends in a DataError that names
        // the field.
        if (!v.is_number() || v.get<double>() < 0)
            throw engine::DataError(file, format.path + "revenue", "must be an amount in dollars, 0 or more");
        result.Revenue = v.get<double>();
    }
    return result;
}

}  // namespace sdk

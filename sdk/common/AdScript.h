#pragma once

#include <string>

#include "engine/core/AssetFiles.h"
#include "sdk/common/LoadAnswer.h"
#include "sdk/common/ScriptedAnswers.h"
#include "sdk/common/ShowAnswer.h"

namespace sdk {

// The scripted behaviour of one ad format of a stand-in ad SDK: its load answers, its show answers
// and the revenue each show pays. With nothing scripted, loads fill after a second and shows are
// left to the viewer.
class AdScript {
public:
    static constexpr double kDefaultLoadDelay = 1.0;
    static constexpr double kDefaultRevenue = 0.0005;

    ScriptedAnswers<LoadAnswer> Loads{LoadAnswer{LoadOutcome::Fill, kDefaultLoadDelay}};
    ScriptedAnswers<ShowAnswer> Shows{ShowAnswer{}};
    double Revenue = kDefaultRevenue;

    // Reads {"load": [answer...], "load_default": answer, "show": [...], "show_default": answer,
    // "revenue": dollars}, every field optional. An answer is a name ("fill", "no_fill", "silent";
    // "complete", "closed_before_reward", "display_failure", "silent", "viewer") or an object
    // {"answer": name, "delay": seconds, "length": seconds}. Throws engine::DataError naming file,
    // the field under prefix and the reason.
    static AdScript FromJson(const engine::Json& json, const std::string& file, const std::string& prefix);
};

}  // namespace sdk

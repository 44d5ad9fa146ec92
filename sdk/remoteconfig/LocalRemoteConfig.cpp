/*
 * Keeps three maps of key to text (the defaults, the last fetched values and the activated ones)
 * and moves values between them on request. A fetch fills the fetched map from the scripted values
 * or the JSON file, an activation copies that map over the active one, and a read looks in the
 * active map first, then in the defaults. A fetch alone therefore changes nothing that GetValue
 * returns. One mutex guards the changing state, and completions run after it is released, so a
 * callback may call this object again.
 */
#include "sdk/remoteconfig/LocalRemoteConfig.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"
#include "sdk/common/SdkError.h"

namespace sdk::remoteconfig {

LocalRemoteConfig::LocalRemoteConfig(std::string valuesFile) : valuesFile_(std::move(valuesFile)) {}

void LocalRemoteConfig::SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                                         std::function<void(TaskStatus)> done) {
    {
        std::lock_guard lock(mutex_);
        defaults_ = defaults;
    }
    if (done) done(TaskStatus::RanToCompletion);
}

// The cache expiration is ignored: a fetch reads the source again however recent the last one was.
void LocalRemoteConfig::FetchAsync(std::chrono::seconds, std::function<void(TaskStatus)> done) {
    {
        std::lock_guard lock(mutex_);
        // Throwing before the counter and the status change means a refused start is not counted,
        // leaves Info() as it was and never calls done.
        if (fetchAnswer_ == AnswerMode::Throw) throw SdkError("The fetch could not be started.");
        ++fetchesStarted_;
        info_.Status = LastFetchStatus::Pending;
        if (fetchAnswer_ == AnswerMode::Late) {
            // Only the call is queued, not its result. The outcome and the source are read when
            // AnswerPending runs it, so scripting changed in the meantime still decides how this
            // fetch ends.
            pending_.push_back([this, done = std::move(done)] {
                FetchResult r = RunFetch();
                if (done) done(r.status);
            });
            return;
        }
    }
    // RunFetch takes the mutex itself and std::mutex is not recursive, so the block above has to
    // end first.
    FetchResult r = RunFetch();
    if (done) done(r.status);
}

LocalRemoteConfig::FetchResult LocalRemoteConfig::RunFetch() {
    std::lock_guard lock(mutex_);
    auto now = std::chrono::system_clock::now();
    // A failure changes the reported status and reason but not fetched_ or FetchTime, so a later
    // activation still applies the last values fetched with success.
    auto fail = [&](FetchFailureReason reason, TaskStatus status, std::string error) {
        info_.Status = LastFetchStatus::Failure;
        info_.FailureReason = reason;
        // A fetch throttled at 10:00 reports 11:00 here. The time is only reported; RunFetch does
        // not consult it.
        if (reason == FetchFailureReason::Throttled) info_.ThrottledEndTime = now + std::chrono::hours(1);
        return FetchResult{status, std::move(error)};
    };
    switch (outcome_) {
        case FetchOutcome::Error:
            return fail(FetchFailureReason::Error, TaskStatus::Faulted, "scripted error");
        case FetchOutcome::Throttled:
            return fail(FetchFailureReason::Throttled, TaskStatus::Faulted, "scripted throttling");
        case FetchOutcome::Canceled:
            return fail(FetchFailureReason::Error, TaskStatus::Canceled, "canceled");
        case FetchOutcome::FromSource:
            break;
    }
    std::map<std::string, std::string> values;
    std::string error;
    if (!ReadSource(values, error)) {
        engine::Log::Warning("Remote configuration fetch failed: " + error);
        return fail(FetchFailureReason::Error, TaskStatus::Faulted, error);
    }
    // The whole map is replaced, so a key that has gone from the source also goes from the active
    // values at the next activation.
    fetched_ = std::move(values);
    hasFetched_ = true;
    info_.Status = LastFetchStatus::Success;
    info_.FetchTime = now;
    return {TaskStatus::RanToCompletion, ""};
}

bool LocalRemoteConfig::ReadSource(std::map<std::string, std::string>& out, std::string& error) const {
    // An empty scripted map still counts as a source and gives a successful fetch of no values;
    // only nullopt falls through to the file.
    if (scripted_) {
        out = *scripted_;
        return true;
    }
    if (valuesFile_.empty()) {
        error = "no remote values source is set";
        return false;
    }
    std::ifstream in(valuesFile_, std::ios::binary);
    if (!in) {
        error = "the remote values file " + valuesFile_ + " cannot be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    engine::Json json;
    try {
        json = engine::Json::parse(text.str());
    } catch (const engine::Json::exception& e) {
        error = valuesFile_ + " is not valid JSON: " + e.what();
        return false;
    }
    if (!json.is_object()) {
        error = valuesFile_ + " must hold one JSON object of key to value";
        return false;
    }
    for (auto& [key, value] : json.items()) {
        // A null leaves the key out, so after activation GetValue falls back to its default.
        if (value.is_null()) continue;
        // Text is taken as it is because dump() would keep the JSON quotes around it. Numbers and
        // nested values become their JSON text: 12 is stored as "12" and [1,2] as "[1,2]".
        if (value.is_string())
            out[key] = value.get<std::string>();
        else if (value.is_boolean())
            out[key] = value.get<bool>() ? "true" : "false";
        else
            out[key] = value.dump();
    }
    return true;
}

ConfigInfo LocalRemoteConfig::Info() const {
    std::lock_guard lock(mutex_);
    return info_;
}

void LocalRemoteConfig::ActivateAsync(std::function<void(TaskStatus)> done) {
    {
        std::lock_guard lock(mutex_);
        if (activateAnswer_ == AnswerMode::Throw) throw SdkError("The activation could not be started.");
        ++activationsStarted_;
        if (activateAnswer_ == AnswerMode::Late) {
            pending_.push_back([this, done = std::move(done)] {
                TaskStatus s = RunActivate();
                if (done) done(s);
            });
            return;
        }
    }
    TaskStatus s = RunActivate();
    if (done) done(s);
}

TaskStatus LocalRemoteConfig::RunActivate() {
    std::lock_guard lock(mutex_);
    // Any other scripted result is handed back with the active values untouched.
    if (activateResult_ != TaskStatus::RanToCompletion) return activateResult_;
    // Without a successful fetch the activation still completes and changes nothing. The flag
    // tells that case from a fetch of no values, which empties active_.
    if (hasFetched_) active_ = fetched_;
    return TaskStatus::RanToCompletion;
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // Presence decides, not content: an activated empty text still hides the default.
    if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
    if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
    return {};
}

void LocalRemoteConfig::SetRemoteValues(std::optional<std::map<std::string, std::string>> values) {
    std::lock_guard lock(mutex_);
    scripted_ = std::move(values);
}

void LocalRemoteConfig::SetFetchOutcome(FetchOutcome outcome) {
    std::lock_guard lock(mutex_);
    outcome_ = outcome;
}

void LocalRemoteConfig::SetFetchAnswer(AnswerMode mode) {
    std::lock_guard lock(mutex_);
    fetchAnswer_ = mode;
}

void LocalRemoteConfig::SetActivateAnswer(AnswerMode mode) {
    std::lock_guard lock(mutex_);
    activateAnswer_ = mode;
}

void LocalRemoteConfig::SetActivateResult(TaskStatus status) {
    std::lock_guard lock(mutex_);
    activateResult_ = status;
}

size_t LocalRemoteConfig::AnswerPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The queue is emptied under the lock and run outside it, since each answer locks the
        // mutex again. Calls queued by a callback wait for the next AnswerPending.
        batch.swap(pending_);
    }
    for (auto& answer : batch) answer();
    return batch.size();
}

size_t LocalRemoteConfig::PendingAnswers() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

int LocalRemoteConfig::FetchesStarted() const {
    std::lock_guard lock(mutex_);
    return fetchesStarted_;
}

int LocalRemoteConfig::ActivationsStarted() const {
    std::lock_guard lock(mutex_);
    return activationsStarted_;
}

std::map<std::string, std::string> LocalRemoteConfig::Defaults() const {
    std::lock_guard lock(mutex_);
    return defaults_;
}

}  // namespace sdk::remoteconfig

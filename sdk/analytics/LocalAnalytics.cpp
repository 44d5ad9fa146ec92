/*
 * Stands in for the analytics platform by recording events in memory and handing each one to a
 * JSON-lines file. The dependency check and event failures follow settings that can be changed at
 * run time. GetDefaultApp takes a snapshot of the consent answer, and events logged before it are
 * marked with the initial None. The mutex guards the recorded state but is released before
 * callbacks run and lines are written.
 */
#include "sdk/analytics/LocalAnalytics.h"

#include "sdk/common/SdkError.h"
#include "sdk/consent/ConsentSdk.h"

namespace sdk::analytics {

LocalAnalytics::LocalAnalytics(std::string eventsFile) : file_(std::move(eventsFile)) {}

void LocalAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    DependencyStatus status;
    {
        std::lock_guard lock(mutex_);
        // Throws before the counter moves, so a check that could not start is not counted and its
        // callback is dropped.
        if (checkAnswer_ == AnswerMode::Throw) throw SdkError("The dependency check could not be started.");
        ++checksStarted_;
        // No status is stored with a held check: if it changes to UnavailableMissing before
        // AnswerPendingChecks runs, that is what the callback gets.
        if (checkAnswer_ == AnswerMode::Late) {
            pending_.push_back(std::move(done));
            return;
        }
        status = status_;
    }
    // Called with the mutex released, because it is not recursive and a callback that logs an
    // event would lock it again.
    if (done) done(status);
}

void LocalAnalytics::GetDefaultApp() {
    // Asked before locking, so the consent platform is never called while mutex_ is held here.
    const consent::ConsentAnswer answer = consent::ConsentSdk::Get().GetConsentAnswer();
    std::lock_guard lock(mutex_);
    ++defaultAppRequests_;
    consent_ = answer;
}

consent::ConsentAnswer LocalAnalytics::StartConsent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

void LocalAnalytics::LogEvent(const std::string& name) {
    LogEvent(name, {});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    engine::Json line;
    consent::ConsentAnswer answer;
    {
        std::lock_guard lock(mutex_);
        // Thrown before anything is stored, so a rejected event reaches neither memory nor the
        // file.
        if (failEvents_) throw SdkError("The analytics platform rejected the event '" + name + "'.");
        events_.push_back({name, parameters});
        answer = consent_;
    }
    line["event"] = name;
    engine::Json params = engine::Json::object();
    // A name given twice keeps its last value in the line, while the recorded event keeps both
    // parameters.
    for (const auto& p : parameters) {
        if (p.IsText())
            params[p.Name] = p.Text();
        else
            params[p.Name] = p.Number();
    }
    line["parameters"] = std::move(params);
    line["consent"] = consent::ConsentAnswerName(answer);
    // Nothing that names the install unless the person accepted.
    if (answer == consent::ConsentAnswer::Accepted) line["app_instance_id"] = kAppInstanceId;
    file_.Append(line);
}

void LocalAnalytics::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

void LocalAnalytics::SetCheckAnswer(AnswerMode mode) {
    std::lock_guard lock(mutex_);
    checkAnswer_ = mode;
}

size_t LocalAnalytics::AnswerPendingChecks() {
    std::vector<std::function<void(DependencyStatus)>> batch;
    DependencyStatus status;
    {
        std::lock_guard lock(mutex_);
        // Emptying the list under the lock means each check is answered once; a check started from
        // a callback waits for the next call. Empty callbacks are skipped but still counted in the
        // result.
        batch.swap(pending_);
        status = status_;
    }
    for (auto& done : batch)
        if (done) done(status);
    return batch.size();
}

size_t LocalAnalytics::PendingChecks() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

int LocalAnalytics::DependencyChecksStarted() const {
    std::lock_guard lock(mutex_);
    return checksStarted_;
}

void LocalAnalytics::SetFailEvents(bool fail) {
    std::lock_guard lock(mutex_);
    failEvents_ = fail;
}

std::vector<RecordedEvent> LocalAnalytics::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

void LocalAnalytics::ClearEvents() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

int LocalAnalytics::DefaultAppRequests() const {
    std::lock_guard lock(mutex_);
    return defaultAppRequests_;
}

}  // namespace sdk::analytics

#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/analytics/IAnalytics.h"
#include "sdk/common/AnswerMode.h"
#include "sdk/common/JsonLinesFile.h"
#include "sdk/consent/ConsentAnswer.h"

namespace sdk::analytics {

struct RecordedEvent {
    std::string Name;
    std::vector<Parameter> Parameters;
    bool operator==(const RecordedEvent&) const = default;
};

// The analytics platform on this machine: events are kept in memory and appended as JSON lines to
// a file (when a path is given); nothing leaves the machine. The dependency check answers with the
// configured status, at once, late or by throwing.
class LocalAnalytics : public IAnalytics {
  public:
    static constexpr const char* kDefaultFileName = "analytics_events.jsonl";

    explicit LocalAnalytics(std::string eventsFile = "");

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    void GetDefaultApp() override;
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

    // Scripting.
    void SetDependencyStatus(DependencyStatus status);
    void SetCheckAnswer(AnswerMode mode);
    // Answers every check held back by AnswerMode::Late with the status configured now; returns how many.
    size_t AnswerPendingChecks();
    size_t PendingChecks() const;
    int DependencyChecksStarted() const;
    // While set, LogEvent throws SdkError and records nothing.
    void SetFailEvents(bool fail);

    std::vector<RecordedEvent> Events() const;
    // The consent answer read when the default app was made (the platform's start); every event
    // line is marked with it and carries the app instance id only after an acceptance.
    consent::ConsentAnswer StartConsent() const;
    static constexpr const char* kAppInstanceId = "local-app-instance-2d7f90";
    void ClearEvents();
    int DefaultAppRequests() const;
    const std::string& EventsFile() const { return file_.Path(); }

  private:
    mutable std::mutex mutex_;
    JsonLinesFile file_;
    std::vector<RecordedEvent> events_;
    consent::ConsentAnswer consent_ = consent::ConsentAnswer::None;
    std::vector<std::function<void(DependencyStatus)>> pending_;
    DependencyStatus status_ = DependencyStatus::Available;
    AnswerMode checkAnswer_ = AnswerMode::AtOnce;
    int checksStarted_ = 0;
    int defaultAppRequests_ = 0;
    bool failEvents_ = false;
};

}  // namespace sdk::analytics

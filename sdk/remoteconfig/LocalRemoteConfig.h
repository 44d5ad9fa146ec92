#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/common/AnswerMode.h"
#include "sdk/remoteconfig/IRemoteConfig.h"

namespace sdk::remoteconfig {

// How the next fetches end. FromSource reads the remote values (the scripted ones, else the values
// file); with neither the fetch fails as if the service could not be reached.
enum class FetchOutcome { FromSource = 0, Error = 1, Throttled = 2, Canceled = 3 };

// The remote-configuration platform on this machine. Its "remote" values come from a JSON object
// in a local file (key to text, number or boolean), read at each fetch, so a tester can change
// them between runs; nothing leaves the machine.
class LocalRemoteConfig : public IRemoteConfig {
  public:
    static constexpr const char* kDefaultFileName = "remote_config.json";

    explicit LocalRemoteConfig(std::string valuesFile = "");

    void SetDefaultsAsync(const std::map<std::string, std::string>& defaults,
                          std::function<void(TaskStatus)> done) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskStatus)> done) override;
    ConfigInfo Info() const override;
    void ActivateAsync(std::function<void(TaskStatus)> done) override;
    ConfigValue GetValue(const std::string& key) const override;

    // Scripting.
    void SetRemoteValues(std::optional<std::map<std::string, std::string>> values);
    void SetFetchOutcome(FetchOutcome outcome);
    void SetFetchAnswer(AnswerMode mode);
    void SetActivateAnswer(AnswerMode mode);
    void SetActivateResult(TaskStatus status);
    // Answers the fetches and activations held back by AnswerMode::Late so far; returns how many.
    size_t AnswerPending();
    size_t PendingAnswers() const;
    int FetchesStarted() const;
    int ActivationsStarted() const;
    std::map<std::string, std::string> Defaults() const;
    const std::string& ValuesFile() const { return valuesFile_; }

  private:
    struct FetchResult {
        TaskStatus status;
        std::string error;
    };
    FetchResult RunFetch();
    TaskStatus RunActivate();
    bool ReadSource(std::map<std::string, std::string>& out, std::string& error) const;

    mutable std::mutex mutex_;
    std::string valuesFile_;
    std::optional<std::map<std::string, std::string>> scripted_;
    std::map<std::string, std::string> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    bool hasFetched_ = false;
    ConfigInfo info_;
    FetchOutcome outcome_ = FetchOutcome::FromSource;
    AnswerMode fetchAnswer_ = AnswerMode::AtOnce;
    AnswerMode activateAnswer_ = AnswerMode::AtOnce;
    TaskStatus activateResult_ = TaskStatus::RanToCompletion;
    std::vector<std::function<void()>> pending_;
    int fetchesStarted_ = 0;
    int activationsStarted_ = 0;
};

}  // namespace sdk::remoteconfig

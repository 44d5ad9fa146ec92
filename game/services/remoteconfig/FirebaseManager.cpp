#include "game/services/remoteconfig/FirebaseManager.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace Zelk::Service {

void FirebaseManager::Start() {
    StartCoroutine(CheckDependencies());
}

engine::Routine FirebaseManager::CheckDependencies() {
    while (!_isInitialized && _timeInit < kMaxChecks) {
        ++_timeInit;
        try {
            engine::Ref<FirebaseManager> self(this);
            sdk::analytics::AnalyticsSdk::Get().CheckAndFixDependenciesAsync(
                [self](sdk::analytics::DependencyStatus status) {
                    engine::MainThreadQueue::Post([self, status] {
                        if (self) self->OnDependencyChecked(status);
                    });
                });
        } catch (...) {
            // A check that cannot start counts as one that failed; the next one comes a second later.
        }
        co_await engine::WaitForSeconds{1.0f};
    }
}

void FirebaseManager::OnDependencyChecked(sdk::analytics::DependencyStatus status) {
    // Several checks can be in flight; only the first success starts the remote configuration.
    if (_isInitialized) return;
    if (status == sdk::analytics::DependencyStatus::Available) {
        engine::Log::Info("Firebase is ready!");
        _isInitialized = true;
        sdk::analytics::AnalyticsSdk::Get().GetDefaultApp();
        if (OnInitDone.HasSubscribers()) OnInitDone.Invoke();
    } else {
        engine::Log::Info("Could not resolve all Firebase dependencies: " +
                          sdk::analytics::DependencyStatusName(status));
    }
}

}  // namespace Zelk::Service

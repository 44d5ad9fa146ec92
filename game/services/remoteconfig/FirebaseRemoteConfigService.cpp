/*
 * Keeps the game's remote parameters current: cached or default text at first, fetched text once a
 * fetch has been activated. Awake() fills the key table that FindParameter() searches; the
 * OnInitDone event then leads through Init(), OnFetchCompleted() and OnActivated() to
 * ReflectValues(), which updates the same parameter objects and their cache. SDK callbacks only
 * post to the main thread queue, and the posted step tests its reference to the component before
 * using it. A failed or throttled fetch ends the chain early and leaves the values as they were.
 */
#include "game/services/remoteconfig/FirebaseRemoteConfigService.h"

#include <chrono>
#include <ctime>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/services/remoteconfig/FirebaseManager.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"

namespace Zelk::Service {
namespace {

std::string FormatTime(std::chrono::system_clock::time_point t) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // A four-digit year gives 23 characters plus the terminator, which fits the 32 bytes.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return buffer;
}

}  // namespace

void FirebaseRemoteConfigService::Awake() {
    _parametersSO = engine::Resources::LoadAsset<RCParametersSO>(RCParametersSO::kResourceName);
    // The table is static and outlives any one component, so it is emptied before the asset check;
    // a missing asset then leaves no entries from an earlier component.
    _parameters.clear();
    if (!_parametersSO) {
        engine::Log::Error(std::string("The remote-parameter asset ") + RCParametersSO::kResourceName +
                           " is missing; no remote parameter can be read.");
        return;
    }
    for (const auto& p : _parametersSO->Parameters) {
        if (!p) continue;
        p->LoadData();
        // Table and asset share the same object, so a value written later through the asset is
        // seen by FindParameter() without rebuilding the table.
        _parameters[p->Key] = p;
    }
}

void FirebaseRemoteConfigService::OnEnable() {
    engine::Ref<FirebaseRemoteConfigService> self(this);
    initToken_ = FirebaseManager::OnInitDone.Add([self] {
        if (self) self->Init();
    });
}

void FirebaseRemoteConfigService::OnDisable() {
    FirebaseManager::OnInitDone.Remove(initToken_);
    initToken_ = 0;
}

void FirebaseRemoteConfigService::OnDestroy() {
    _parameters.clear();
}

// Returns a borrowed pointer, or null for an unknown key and for any key once OnDestroy() has
// emptied the table. The caller must not keep it beyond the asset's life.
const RCParameterSO* FirebaseRemoteConfigService::FindParameter(const std::string& key) {
    auto it = _parameters.find(key);
    return it == _parameters.end() ? nullptr : it->second.get();
}

void FirebaseRemoteConfigService::Init() {
    // Built from DefaultValue, not Value, so a text cached in an earlier run is not passed to the
    // SDK as a default.
    std::map<std::string, std::string> defaults;
    if (_parametersSO)
        for (const auto& p : _parametersSO->Parameters)
            if (p) defaults[p->Key] = p->DefaultValue;
    engine::Log::Info("RemoteConfig configured and ready!");
    auto& remote = sdk::remoteconfig::RemoteConfigSdk::Get();
    engine::Ref<FirebaseRemoteConfigService> self(this);
    try {
        remote.SetDefaultsAsync(defaults, nullptr);
        remote.FetchAsync(std::chrono::seconds(0), [self](sdk::TaskStatus status) {
            engine::MainThreadQueue::Post([self, status] {
                if (self) self->OnFetchCompleted(status);
            });
        });
    } catch (const std::exception& e) {
        // The cached values stay in force, as after any failed fetch.
        engine::Log::Error(std::string("The remote configuration could not start its fetch: ") + e.what());
    }
}

void FirebaseRemoteConfigService::OnFetchCompleted(sdk::TaskStatus status) {
    using sdk::remoteconfig::FetchFailureReason;
    using sdk::remoteconfig::LastFetchStatus;
    // The task status is only logged; whether to activate is decided below from the SDK's own
    // fetch info.
    if (status == sdk::TaskStatus::Canceled)
        engine::Log::Info("Fetch canceled.");
    else if (status == sdk::TaskStatus::Faulted)
        engine::Log::Info("Fetch encountered an error.");
    else
        engine::Log::Info("Fetch completed successfully!");

    auto& remote = sdk::remoteconfig::RemoteConfigSdk::Get();
    const auto info = remote.Info();
    switch (info.Status) {
        case LastFetchStatus::Success: {
            engine::Ref<FirebaseRemoteConfigService> self(this);
            try {
                remote.ActivateAsync([self](sdk::TaskStatus activated) {
                    engine::MainThreadQueue::Post([self, activated] {
                        if (self) self->OnActivated(activated);
                    });
                });
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("The remote configuration could not start its activation: ") +
                                   e.what());
                // An activation that could not start takes the same path as one that failed, so
                // OnFetchDone is still raised.
                OnActivated(sdk::TaskStatus::Faulted);
            }
            break;
        }
        // Neither this case nor a failure activates anything, so both end without raising
        // OnFetchDone.
        case LastFetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
        case LastFetchStatus::Failure:
            if (info.FailureReason == FetchFailureReason::Throttled)
                engine::Log::Info("Fetch throttled until " + FormatTime(info.ThrottledEndTime));
            else if (info.FailureReason == FetchFailureReason::Error)
                engine::Log::Info("Fetch failed for unknown reason");
            break;
    }
}

void FirebaseRemoteConfigService::OnActivated(sdk::TaskStatus status) {
    if (status == sdk::TaskStatus::RanToCompletion) {
        engine::Log::Info("Remote data activated. (last fetch time " +
                          FormatTime(sdk::remoteconfig::RemoteConfigSdk::Get().Info().FetchTime) + ")");
        ReflectValues();
    } else {
        engine::Log::Warning("ActivateAsync failed or was canceled.");
    }
    // Raised after ReflectValues(), so subscribers already read the new values. It carries no
    // result, and a failed activation raises it too.
    if (OnFetchDone.HasSubscribers()) OnFetchDone.Invoke();
}

// Each new text is built and checked in a local before Value changes, so a rejected one leaves
// both Value and the cache alone. A bad parameter skips only itself; the loop goes on with the
// rest.
void FirebaseRemoteConfigService::ReflectValues() {
    if (!_parametersSO) return;
    auto& remote = sdk::remoteconfig::RemoteConfigSdk::Get();
    for (const auto& p : _parametersSO->Parameters) {
        if (!p) continue;
        std::string text;
        try {
            text = p->TextOf(remote.GetValue(p->Key));
        } catch (const std::exception& e) {
            engine::Log::Error("The remote value of " + p->Key + " is not a " +
                               RCParameterDataTypeName(p->DataType) + " (" + e.what() + "); '" + p->Value +
                               "' stays in force.");
            continue;
        }
        // A value the game could not read would break every read of the key, now and from the cache.
        if (!p->IsReadable(text)) {
            engine::Log::Error("The remote value '" + text + "' of " + p->Key +
                               " cannot be read by the game; '" + p->Value + "' stays in force.");
            continue;
        }
        p->Value = std::move(text);
        p->SaveData();
    }
}

}  // namespace Zelk::Service

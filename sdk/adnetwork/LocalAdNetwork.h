#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/adnetwork/AdNetworkFormat.h"
#include "sdk/adnetwork/IAdNetwork.h"
#include "sdk/adnetwork/NativeContent.h"
#include "sdk/common/AdScript.h"

namespace sdk::adnetwork {

// The second ad network simulated on this machine. Every format answers from its script (scripted
// by a test, or read from ad_network.json in the data directory): loads fill, find no ad or never
// answer; shows complete, close before the reward, fail, never answer or wait for the viewer, each
// after its delay in real time, on the stand-in layer's overlay. Native ads carry the scripted texts
// and pictures. Every answer and event goes through engine::MainThreadQueue. Main thread only.
class LocalAdNetwork : public IAdNetwork {
public:
    static constexpr const char* kDefaultFileName = "ad_network.json";
    static constexpr int64_t kDefaultPaidMicros = 500;
    static inline const AdError kNoFill{3, "No fill."};
    static inline const AdError kShowFailure{1, "The ad failed to show (simulated)."};
    static inline const AdError kAlreadyShown{2, "The ad has already been shown."};

    // What one format loads, shows and pays, and the response information of its ads (an absent
    // name is absent from the information).
    struct FormatScript {
        AdScript Ads;
        int64_t PaidMicros = kDefaultPaidMicros;
        std::optional<std::string> AdSourceName = "Local network";
        std::optional<std::string> AdSourceInstanceName = "Local network (default)";
        std::optional<std::string> MediationGroupName = "local_default";
    };

    LocalAdNetwork();
    ~LocalAdNetwork() override;

    // The simulator scripted by a file: {"initialize": "success" or "failure", "initialize_delay":
    // seconds, "app_open": format, "interstitial": ..., "rewarded": ..., "native": format}; a format
    // is an AdScript with "paid_micros", "ad_source", "ad_source_instance", "mediation_group_name"
    // (text or null), and for "native" also "headline", "advertiser", "call_to_action", "icon",
    // "ad_choices" (a picture or null) and "images" (a list of pictures or nulls); a picture is
    // {"name": text, "width": n, "height": n, "color": [r, g, b, a]}. No file: the defaults. A bad
    // file: an error in the log naming the file, the field and the reason, and the defaults.
    static std::shared_ptr<LocalAdNetwork> FromFile(const std::string& path);

    void SetiOSAppPauseOnBackground(bool pause) override { iosAppPause_ = pause; }
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override { eventsOnMainThread_ = onMainThread; }
    void SetRequestConfiguration(const RequestConfiguration& configuration) override {
        requestConfiguration_ = configuration;
    }
    void Initialize(std::function<void(const InitializationStatus* status)> onComplete) override;
    void OpenAdInspector(std::function<void(const std::optional<AdError>& error)> onClosed) override;
    void LoadAppOpenAd(const std::string& unitId, const AdRequest& request,
                       LoadCallback<AppOpenAd> onLoaded) override;
    void LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                            LoadCallback<InterstitialAd> onLoaded) override;
    void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                        LoadCallback<RewardedAd> onLoaded) override;
    std::shared_ptr<AdLoader> CreateNativeAdLoader(const std::string& unitId) override;

    // Scripting.
    FormatScript& Script(AdNetworkFormat format) { return scripts_[static_cast<int>(format)]; }
    const FormatScript& Script(AdNetworkFormat format) const { return scripts_[static_cast<int>(format)]; }
    NativeContent& Native() { return native_; }
    void SetInitializeFails(bool fails) { initializeFails_ = fails; }
    void SetInitializeDelay(double seconds) { initializeDelay_ = seconds; }

    // What the simulator was asked, for tests.
    int InitializeCalls() const { return initializeCalls_; }
    bool IOSAppPauseOnBackground() const { return iosAppPause_; }
    bool RaiseAdEventsOnMainThread() const { return eventsOnMainThread_; }
    const RequestConfiguration& GetRequestConfiguration() const { return requestConfiguration_; }
    // The real time, unit id and place among the load calls of every format, of each load call of
    // the format.
    struct LoadCall {
        double At = 0;
        std::string UnitId;
        int Sequence = 0;
    };
    const std::vector<LoadCall>& LoadCalls(AdNetworkFormat format) const {
        return loadCalls_[static_cast<int>(format)];
    }
    int ShowsStarted(AdNetworkFormat format) const { return showsStarted_[static_cast<int>(format)]; }

    // For the simulator's ads and loaders.
    std::weak_ptr<bool> Alive() const { return alive_; }
    void CountLoad(AdNetworkFormat format, const std::string& unitId = "");
    void CountShow(AdNetworkFormat format) { ++showsStarted_[static_cast<int>(format)]; }
    AdValue PaidValue(AdNetworkFormat format) const;
    ResponseInfo ResponseInfoOf(AdNetworkFormat format) const;

private:
    template <typename Ad>
    void Load(AdNetworkFormat format, const std::string& unitId, LoadCallback<Ad> onLoaded);
    void Later(double seconds, std::function<void()> action);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool iosAppPause_ = false;
    bool eventsOnMainThread_ = false;
    RequestConfiguration requestConfiguration_;
    bool initializeFails_ = false;
    double initializeDelay_ = 0;
    int initializeCalls_ = 0;
    mutable int responses_ = 0;
    int loadSequence_ = 0;
    std::array<FormatScript, kAdNetworkFormatCount> scripts_;
    NativeContent native_;
    std::array<std::vector<LoadCall>, kAdNetworkFormatCount> loadCalls_;
    std::array<int, kAdNetworkFormatCount> showsStarted_{};
};

}  // namespace sdk::adnetwork

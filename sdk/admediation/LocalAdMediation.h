#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Screen.h"
#include "sdk/admediation/AdFormat.h"
#include "sdk/admediation/IAdMediation.h"
#include "sdk/common/AdScript.h"
#include "sdk/consent/ConsentAnswer.h"

namespace engine {
class GameObject;
}

namespace sdk::admediation {

// The ad-mediation platform simulated on this machine. Every format answers from its AdScript
// (scripted by a test, or read from ad_mediation.json in the data directory): loads fill, find no
// ad or never answer, shows complete, close before the reward, fail to display, never answer or
// wait for the viewer, each after its delay in real time. Every event goes through
// engine::MainThreadQueue. A load while one runs or while an ad is ready starts nothing. A
// full-screen ad on screen is the stand-in layer's overlay; a shown banner or MREC is a labelled
// black box there (320x50 and 300x250 dp). Main thread only.
class LocalAdMediation : public IAdMediation {
public:
    static constexpr const char* kDefaultFileName = "ad_mediation.json";
    static constexpr double kViewRefreshSeconds = 30;
    static constexpr float kBannerWidthDp = 320, kBannerHeightDp = 50;
    static constexpr float kMRecWidthDp = 300, kMRecHeightDp = 250;

    explicit LocalAdMediation(std::string countryCode = "US");
    ~LocalAdMediation() override;

    // The simulator scripted by a file: {"country_code": "VN", "density": 3, "initialize_delay": 0.5,
    // "interstitial": script, "rewarded": ..., "app_open": ..., "banner": ..., "mrec": ...} (see
    // AdScript). No file: the defaults. A bad file: an error in the log naming the file, the field
    // and the reason, and the defaults.
    static std::shared_ptr<LocalAdMediation> FromFile(const std::string& path);

    SdkEvent<const SdkConfiguration&>& OnSdkInitializedEvent() override { return initialized_; }
    void InitializeSdk() override;
    bool IsInitialized() const override { return isInitialized_; }
    SdkConfiguration GetSdkConfiguration() const override;
    float GetScreenDensity() const override;

    FullScreenAdEvents& InterstitialEvents() override { return fullScreenEvents_[0]; }
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                          const std::string& customData) override;
    FullScreenAdEvents& RewardedEvents() override { return fullScreenEvents_[1]; }
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                        const std::string& customData) override;
    FullScreenAdEvents& AppOpenEvents() override { return fullScreenEvents_[2]; }
    void LoadAppOpenAd(const std::string& adUnitId) override;
    bool IsAppOpenAdReady(const std::string& adUnitId) const override;
    void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement,
                       const std::string& customData) override;

    ViewAdEvents& BannerEvents() override { return bannerEvents_; }
    void CreateBanner(const std::string& adUnitId, AdViewPosition position, bool adaptive) override;
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void UpdateBannerPosition(const std::string& adUnitId, AdViewPosition position) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;

    ViewAdEvents& MRecEvents() override { return mrecEvents_; }
    void CreateMRec(const std::string& adUnitId, AdViewPosition position) override;
    void UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) override;
    void UpdateMRecPosition(const std::string& adUnitId, float xDp, float yDp) override;
    void ShowMRec(const std::string& adUnitId) override;
    void HideMRec(const std::string& adUnitId) override;
    void DestroyMRec(const std::string& adUnitId) override;

    // Scripting.
    AdScript& Script(AdFormat format) { return scripts_[static_cast<int>(format)]; }
    void SetCountryCode(std::string countryCode) { countryCode_ = std::move(countryCode); }
    // None: the screen's width in pixels / 360.
    void SetScreenDensity(std::optional<float> density) { density_ = density; }
    void SetInitializeDelay(double seconds) { initializeDelay_ = seconds; }

    // What the simulator was asked, for tests.
    int LoadsStarted(AdFormat format) const { return loadsStarted_[static_cast<int>(format)]; }
    // The real time of every load call of a full-screen format, also of those that started nothing.
    const std::vector<double>& LoadCalls(AdFormat format) const {
        return loadCalls_[static_cast<int>(format)];
    }
    int ShowsStarted(AdFormat format) const { return showsStarted_[static_cast<int>(format)]; }
    int InitializeCalls() const { return initializeCalls_; }
    // The consent answer read at the last start; only Accepted lets it serve personalised ads.
    consent::ConsentAnswer StartConsent() const { return startConsent_; }
    bool ServesPersonalisedAds() const { return startConsent_ == consent::ConsentAnswer::Accepted; }
    struct View {
        AdViewPosition Position = AdViewPosition::BottomCenter;
        std::optional<engine::Vector2> CustomDp;  // top-left corner from the screen's top left
        bool Adaptive = false;
        bool Loaded = false;
        bool Shown = false;
        std::map<std::string, std::string> ExtraParameters;
        engine::Color Background = engine::Color::Black();
    };
    // The created view of that format (Banner or MRec) and unit id, or none.
    const View* FindView(AdFormat format, const std::string& adUnitId) const;
    // Where the view is drawn, in screen pixels from the bottom left; none while it is not drawn.
    std::optional<engine::Rect> DrawnViewRect(AdFormat format, const std::string& adUnitId) const;

private:
    struct FullScreenAd {
        bool loading = false;
        bool ready = false;
    };
    struct ViewSlot {
        View view;
        bool created = false;
        bool loading = false;
        engine::Ref<engine::GameObject> box;
    };
    using Key = std::pair<AdFormat, std::string>;

    FullScreenAdEvents& EventsOf(AdFormat format) { return fullScreenEvents_[static_cast<int>(format)]; }
    AdInfo InfoOf(AdFormat format, const std::string& adUnitId, const std::string& placement) const;
    // Runs action later on the main thread unless this simulator is gone by then.
    void After(double seconds, std::function<void()> action);
    void Post(std::function<void()> action);
    static void PostWhileAlive(const std::weak_ptr<bool>& alive, std::function<void()> action);

    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);

    ViewSlot* FindSlot(AdFormat format, const std::string& adUnitId);
    void CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position, bool adaptive);
    void LoadView(AdFormat format, const std::string& adUnitId);
    void SetViewShown(AdFormat format, const std::string& adUnitId, bool shown);
    void DestroyView(AdFormat format, const std::string& adUnitId);
    void Redraw(AdFormat format, const std::string& adUnitId);
    ViewAdEvents& ViewEventsOf(AdFormat format) {
        return format == AdFormat::Banner ? bannerEvents_ : mrecEvents_;
    }

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::string countryCode_;
    std::optional<float> density_;
    double initializeDelay_ = 0;
    bool initializeRequested_ = false;
    bool isInitialized_ = false;
    int initializeCalls_ = 0;
    consent::ConsentAnswer startConsent_ = consent::ConsentAnswer::None;
    SdkEvent<const SdkConfiguration&> initialized_;
    std::array<FullScreenAdEvents, 3> fullScreenEvents_;
    ViewAdEvents bannerEvents_;
    ViewAdEvents mrecEvents_;
    std::array<AdScript, kAdFormatCount> scripts_;
    std::array<int, kAdFormatCount> loadsStarted_{};
    std::array<int, kAdFormatCount> showsStarted_{};
    std::array<std::vector<double>, kAdFormatCount> loadCalls_;
    std::map<Key, FullScreenAd> fullScreenAds_;
    std::map<Key, ViewSlot> views_;
};

}  // namespace sdk::admediation

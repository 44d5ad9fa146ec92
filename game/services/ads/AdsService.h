#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/framework/singleton/Singleton.h"
#include "game/services/ads/AdCallback.h"
#include "game/services/ads/AdPosition.h"
#include "game/services/ads/IMediation.h"
#include "game/services/ads/InterstitialPosition.h"

namespace Zelk::Service {

// The one door through which the game asks for ads. It decides by remote switches, level
// thresholds, the capping interval and per-run counters whether an ad is shown and on which of its
// two mediations, and what the caller's callback is told. Main thread only.
class AdsService : public com::zelk::pattern::singleton::Singleton<AdsService> {
  public:
    // Whether the backfill's app-open ad may be shown when the application returns to the foreground.
    static inline bool CanShowAoaResume = false;
    static bool IsDebugMode();

    // Starts the backfill mediation, then the main one; called once the second network has started.
    void Initialize();

    // onFinish (may be empty) gets true when the ad ran to its end, in debug mode or with
    // interstitials switched off; false when nothing was ready or a gate held the ad back.
    void ShowInterstitial(AdCallback onFinish, const std::string& placement, InterstitialPosition position,
                          bool ignoreInterval);
    // onFinish gets true when the reward was earned (or in debug mode).
    void ShowReward(AdCallback onFinish, const std::string& placement);
    // The start-up app-open ad.
    void ShowAppOpen(AdCallback onAction);
    void ShowMRec(AdPosition position, bool showBanner);
    void HideMRec(bool hideBanner);
    void ShowBanner(AdPosition position);
    void HideBanner();

    bool IsMRecReady() const;
    bool IsShowingMRec() const;
    bool IsShowingMRecCollapsible() const;
    bool IsNativeInterstitialShowing() const;
    bool IsInterstitialIntervalFinished() const { return _isInterstitialIntervalFinished; }

    // None when absent (a backfill the configuration does not name, or a destroyed component).
    IMediation* MainMediation() const { return _mainMediation.Get(); }
    IMediation* BackfillMediation() const { return _backfillMediation.Get(); }

    void Awake() override;
    void OnApplicationPause(bool paused) override;

  private:
    // A mediation is a component of this object or, for DefaultMediation, a plain object owned here.
    class MediationSlot {
      public:
        void SetComponent(IMediation* mediation);
        void SetOwned(std::unique_ptr<IMediation> mediation);
        IMediation* Get() const;
        bool Empty() const { return Get() == nullptr; }

      private:
        IMediation* mediation_ = nullptr;
        engine::Ref<engine::Object> object_;  // the mediation as a component, when it is one
        std::unique_ptr<IMediation> owned_;
    };

    void OnInterstitialFinished(bool onSuccess);
    void OnRewardFinished(bool onSuccess);
    void FinishFullScreenAd(bool onSuccess);
    void StartIntervalInterstitial();
    engine::Routine IntervalInterstitial();

    MediationSlot _mainMediation;
    MediationSlot _backfillMediation;
    bool _isInterstitialIntervalFinished = true;
    engine::RoutineHandle _intervalRoutine;
};

}  // namespace Zelk::Service

/*
 * Routes ad requests through gates to one of two mediations and keeps the state between shows.
 * Awake fills the two slots, and Initialize then starts what they hold. An interstitial or reward
 * show lowers both the interval flag and the resume flag; its completion tells the caller first,
 * then ends in FinishFullScreenAd, which raises the resume flag and either starts the interval or
 * opens it at once. App-open ads, banners and MRECs leave these flags alone.
 */
#include "game/services/ads/AdsService.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/ads/DefaultMediation.h"
#include "game/services/ads/IaaSettingSO.h"
#include "game/services/ads/MediationFactory.h"
#include "game/services/core/SavedLevel.h"
#include "game/services/core/VariableDefineService.h"
#include "game/services/remoteconfig/RemoteConfigService.h"
#include "game/services/tracking/AdTrackingService.h"

namespace Zelk::Service {
namespace {

// The remote helpers read the value anew on each call, so a changed configuration applies from the
// next request.
bool RemoteBool(RCParameterKey key) {
    return RemoteConfigService::GetValueSafe<bool>(key);
}
int RemoteInt(RCParameterKey key) {
    return RemoteConfigService::GetValueSafe<int>(key);
}

const char* MediationName(IAAMediationFlag flag) {
    switch (flag) {
        case IAAMediationFlag::Max:
            return "Max";
        case IAAMediationFlag::GMA:
            return "GMA";
        case IAAMediationFlag::IronSource:
            return "IronSource";
        case IAAMediationFlag::None:
            break;
    }
    return "none";
}

}  // namespace

// The slot keeps the interface pointer for calls and an engine reference to the same object to
// notice its destruction. A mediation that is not an engine object leaves the reference empty.
void AdsService::MediationSlot::SetComponent(IMediation* mediation) {
    mediation_ = mediation;
    owned_.reset();
    auto* object = dynamic_cast<engine::Object*>(mediation);
    object_ = engine::Ref<engine::Object>(object);
}

void AdsService::MediationSlot::SetOwned(std::unique_ptr<IMediation> mediation) {
    owned_ = std::move(mediation);
    mediation_ = owned_.get();
    object_.Reset();
}

IMediation* AdsService::MediationSlot::Get() const {
    if (owned_) return owned_.get();
    // A nonzero generation means the reference was once bound; if it no longer resolves, the
    // component was destroyed and mediation_ dangles. A reference that was never bound says
    // nothing about lifetime, so the pointer is then returned as it is.
    if (!mediation_ || (object_.Id().generation != 0 && !object_)) return nullptr;
    return mediation_;
}

bool AdsService::IsDebugMode() {
    const IaaSettingSO* settings = IaaSettingSO::Instance();
    return settings && settings->IsDebugMode;
}

void AdsService::Awake() {
    const IaaSettingSO* settings = IaaSettingSO::Instance();
    auto make = [this](IAAMediationFlag flag, const char* role) -> IMediation* {
        // None and IronSource count as absent without a warning; the warning below is for a
        // network that is supported here but that the factory could not make.
        if (flag != IAAMediationFlag::Max && flag != IAAMediationFlag::GMA) return nullptr;
        IMediation* mediation = MediationFactory::Make(flag, *GetGameObject());
        if (!mediation)
            engine::Log::Warning(std::string("The ads configuration names ") + MediationName(flag) +
                                 " as the " + role +
                                 " mediation, but this build has no such network; it counts as none.");
        return mediation;
    };
    if (settings) {
        if (IMediation* main = make(settings->MainMediation, "main")) _mainMediation.SetComponent(main);
        if (IMediation* backfill = make(settings->BackfillMediation, "backfill"))
            _backfillMediation.SetComponent(backfill);
    }
    if (_mainMediation.Empty()) _mainMediation.SetOwned(std::make_unique<DefaultMediation>());
}

void AdsService::Initialize() {
    if (IMediation* backfill = _backfillMediation.Get()) backfill->Initialize();
    if (IMediation* main = _mainMediation.Get()) main->Initialize();
}

void AdsService::ShowInterstitial(AdCallback onFinish, const std::string& placement,
                                  InterstitialPosition position, bool ignoreInterval) {
    // Captures by reference because it is called only before this method returns. The completion
    // given to the mediation can run later, so it copies onFinish instead.
    auto complete = [&onFinish](bool result) {
        if (onFinish) onFinish(result);
    };
    AdTrackingService::Other().LogInterstititalCallShowEvent();
    if (IsDebugMode()) return complete(true);
    if (!RemoteBool(RCParameterKey::inter_ad_on_off)) return complete(true);
    // ignoreInterval lifts this gate only; the remote switches and level thresholds still apply.
    if (!_isInterstitialIntervalFinished && !ignoreInterval) return complete(false);

    switch (position) {
        case InterstitialPosition::EndLevel:
            // The start level itself is allowed: with a threshold of 3, level 2 is refused and
            // level 3 passes. A position without a case here has no level gate.
            if (SavedLevel::Current() < RemoteInt(RCParameterKey::inter_end_game_start_level))
                return complete(false);
            break;
        case InterstitialPosition::ClosePopup:
            if (!RemoteBool(RCParameterKey::inter_close_popup_on_off) ||
                SavedLevel::Current() < RemoteInt(RCParameterKey::inter_close_popup_start_level))
                return complete(false);
            break;
        case InterstitialPosition::NewCharacter:
            if (!RemoteBool(RCParameterKey::inter_new_char_on_off) ||
                SavedLevel::Current() < RemoteInt(RCParameterKey::inter_new_char_start_level))
                return complete(false);
            break;
    }

    IMediation* main = _mainMediation.Get();
    IMediation* backfill = _backfillMediation.Get();
    void (IMediation::*show)(AdCallback, const std::string&) = nullptr;
    IMediation* chosen = nullptr;
    // Image ads go first until their count reaches the remote limit: with a limit of 2, they are
    // eligible at counts 0 and 1. After that the main network is preferred and the backfill is the
    // last resort.
    if (VariableDefineService::InterstitialImageAdsCount < RemoteInt(RCParameterKey::inter_image_ad_count) &&
        backfill && backfill->IsInterstitialImageReady() &&
        backfill->IsUsingFormat(IaaFormatType::InterstitialImage)) {
        // Counted when the show is requested, so an image ad that then fails still uses up one of
        // the allowed number.
        ++VariableDefineService::InterstitialImageAdsCount;
        chosen = backfill;
        show = &IMediation::ShowInterstitialImageAd;
    } else if (main && main->IsInterstitialReady()) {
        chosen = main;
        show = &IMediation::ShowInterstitialAd;
    } else if (backfill && backfill->IsInterstitialReady() &&
               backfill->IsUsingFormat(IaaFormatType::Interstitial)) {
        chosen = backfill;
        show = &IMediation::ShowInterstitialAd;
    } else {
        return complete(false);
    }

    AdTrackingService::Other().LogInterstitialAvailableEvent();
    // Closed already at the request, so a second interstitial that respects the interval is
    // refused while this one is up.
    _isInterstitialIntervalFinished = false;
    // Cleared before the show: the completion, which sets it again, may run inside the show call.
    CanShowAoaResume = false;
    // The completion may outlive this service. The reference then reads as null and the
    // bookkeeping is skipped, but the caller still gets its result.
    engine::Ref<AdsService> self(this);
    (chosen->*show)(
        [onFinish, self](bool result) {
            // The caller is told before the flags are restored, so an interstitial requested from
            // inside onFinish is still held back unless it ignores the interval.
            if (onFinish) onFinish(result);
            if (self) self->OnInterstitialFinished(result);
        },
        placement);
}

void AdsService::OnInterstitialFinished(bool onSuccess) {
    ++VariableDefineService::InterstitialNativeCapping;
    IMediation* backfill = _backfillMediation.Get();
    const bool nativeReady = backfill && backfill->IsInterstitialNativeReady();
    engine::Log::Error(
        "Interstitial finished: " + std::to_string(VariableDefineService::InterstitialNativeCapping) + " _ " +
        (nativeReady ? "True" : "False"));
    // The count includes failed interstitials and must exceed the cap: with a cap of 2, the third
    // finish qualifies. If the native ad is not ready the count is kept, so a later finish can
    // still trigger it.
    if (backfill && RemoteBool(RCParameterKey::native_interstitial_on_off) &&
        VariableDefineService::InterstitialNativeCapping >
            RemoteInt(RCParameterKey::native_interstitial_capping_time) &&
        nativeReady) {
        VariableDefineService::InterstitialNativeCapping = 0;
        engine::Ref<AdsService> self(this);
        // The native ad's result replaces the first one, so it alone decides whether the interval
        // starts. The caller already has its answer and is not called again.
        backfill->ShowInterstitialNativeAd(
            [self](bool result) {
                if (self) self->FinishFullScreenAd(result);
            },
            "native_interstitial");
        return;
    }
    FinishFullScreenAd(onSuccess);
}

// Rewards pass no remote switch and no interval gate, but a completed one starts the interval and
// so delays the next interstitial.
void AdsService::ShowReward(AdCallback onFinish, const std::string& placement) {
    if (IsDebugMode()) {
        if (onFinish) onFinish(true);
        return;
    }
    IMediation* main = _mainMediation.Get();
    IMediation* backfill = _backfillMediation.Get();
    IMediation* chosen = nullptr;
    if (main && main->IsRewardReady())
        chosen = main;
    else if (backfill && backfill->IsUsingFormat(IaaFormatType::Reward) && backfill->IsRewardReady())
        chosen = backfill;
    if (!chosen) {
        if (onFinish) onFinish(false);
        return;
    }
    CanShowAoaResume = false;
    _isInterstitialIntervalFinished = false;
    engine::Ref<AdsService> self(this);
    chosen->ShowRewardAd(
        [onFinish, self](bool result) {
            if (onFinish) onFinish(result);
            if (self) self->OnRewardFinished(result);
        },
        placement);
}

void AdsService::OnRewardFinished(bool onSuccess) {
    FinishFullScreenAd(onSuccess);
}

void AdsService::FinishFullScreenAd(bool onSuccess) {
    CanShowAoaResume = true;
    if (onSuccess)
        StartIntervalInterstitial();
    else
        _isInterstitialIntervalFinished = true;  // a failed ad costs no interval
}

void AdsService::StartIntervalInterstitial() {
    _isInterstitialIntervalFinished = false;
    // Only one timer may run. With a 30 s interval and ads ending at 0 s and 20 s, the first timer
    // would otherwise open the gate at 30 s instead of 50 s.
    if (_intervalRoutine.IsRunning()) _intervalRoutine.Stop();
    _intervalRoutine = StartCoroutine(IntervalInterstitial());
}

engine::Routine AdsService::IntervalInterstitial() {
    const int seconds = RemoteInt(RCParameterKey::inter_ad_capping_time);
    co_await engine::WaitForSeconds{static_cast<float>(seconds)};
    _isInterstitialIntervalFinished = true;
}

void AdsService::ShowAppOpen(AdCallback onAction) {
    if (IsDebugMode() || !RemoteBool(RCParameterKey::open_ad_on_off)) {
        if (onAction) onAction(true);
        return;
    }
    IMediation* backfill = _backfillMediation.Get();
    // The backfill is asked first here, the reverse of the order for rewards.
    if (backfill && backfill->IsAppOpenReady() && backfill->IsUsingFormat(IaaFormatType::Aoa)) {
        backfill->ShowAppOpenAd(std::move(onAction), "");
        return;
    }
    IMediation* main = _mainMediation.Get();
    if (main && main->IsAppOpenReady() && main->IsUsingFormat(IaaFormatType::Aoa)) {
        main->ShowAppOpenAd(std::move(onAction), "");
        return;
    }
    if (onAction) onAction(false);
}

void AdsService::OnApplicationPause(bool paused) {
    // The flag is down while an interstitial or reward is up, so coming back from that ad does not
    // put an app-open ad on top of it.
    if (paused || !CanShowAoaResume) return;
    if (!RemoteBool(RCParameterKey::open_ad_resume_on_off)) return;
    IMediation* backfill = _backfillMediation.Get();
    if (backfill && backfill->IsAppOpenReady()) backfill->ShowAppOpenAd(nullptr, "");
}

void AdsService::ShowMRec(AdPosition position, bool showBanner) {
    // With MRECs switched off, the banner asked for along with one is not shown either.
    if (IsDebugMode() || !RemoteBool(RCParameterKey::mrec_ad_on_off)) return;
    if (IMediation* main = _mainMediation.Get()) main->ShowMrecAd(position);
    if (showBanner) ShowBanner(AdPosition::Bottom);
}

void AdsService::HideMRec(bool hideBanner) {
    if (IMediation* main = _mainMediation.Get()) main->HideMrec();
    if (hideBanner) HideBanner();
}

void AdsService::ShowBanner(AdPosition position) {
    if (IsDebugMode()) return;
    if (IMediation* main = _mainMediation.Get()) main->ShowBannerAd(position);
}

void AdsService::HideBanner() {
    if (IMediation* main = _mainMediation.Get()) main->HideBanner();
    // Banners are shown through the main network only, but hiding reaches both, so one the
    // backfill has up goes too.
    if (IMediation* backfill = _backfillMediation.Get()) backfill->HideBanner();
}

bool AdsService::IsMRecReady() const {
    IMediation* main = _mainMediation.Get();
    return main && main->IsMrecReady();
}

bool AdsService::IsShowingMRec() const {
    IMediation* main = _mainMediation.Get();
    IMediation* backfill = _backfillMediation.Get();
    return (main && main->IsShowingMRec()) || (backfill && backfill->IsShowingMRec());
}

bool AdsService::IsShowingMRecCollapsible() const {
    IMediation* main = _mainMediation.Get();
    return main && main->IsShowingMRecCollapsiable();
}

bool AdsService::IsNativeInterstitialShowing() const {
    // The native interstitial lives on the backfill network, so both are asked.
    IMediation* main = _mainMediation.Get();
    IMediation* backfill = _backfillMediation.Get();
    return (main && main->IsShowingNativeInterstitial()) ||
           (backfill && backfill->IsShowingNativeInterstitial());
}

}  // namespace Zelk::Service

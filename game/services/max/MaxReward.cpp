/*
 * Connects the SDK's rewarded events to the shared full-screen logic, with the result decided by
 * whichever event comes first. ShowAd() stores the callback; receiving the reward answers it true,
 * while hiding the ad or failing to display it answers false. The first answer clears the pending
 * callback, so later ones have no effect.
 */
#include "game/services/max/MaxReward.h"

#include "game/services/ads/AdsService.h"
#include "game/services/ads/IaaSettingSO.h"

using namespace Zelk::Service;

void MaxReward::Initialize() {
    auto& events = Sdk().RewardedEvents();
    Bind(events.OnAdLoadedEvent, this, &MaxReward::RewardOnAdLoadedEvent);
    Bind(events.OnAdLoadFailedEvent, this, &MaxReward::RewardOnAdLoadFailedEvent);
    Bind(events.OnAdDisplayedEvent, this, &MaxReward::RewardOnAdDisplayedEvent);
    Bind(events.OnAdDisplayFailedEvent, this, &MaxReward::RewardOnAdDisplayFailedEvent);
    Bind(events.OnAdClickedEvent, this, &MaxReward::RewardOnAdClickedEvent);
    Bind(events.OnAdHiddenEvent, this, &MaxReward::RewardOnAdHiddenEvent);
    Bind(events.OnAdReceivedRewardEvent, this, &MaxReward::ReceivedRewardEvent);
    Bind(events.OnAdRevenuePaidEvent, this, &MaxReward::RewardOnAdRevenuePaidEvent);
    if (const IaaSettingSO* settings = IaaSettingSO::Instance()) _unitId = settings->MaxAndroid.RewardUnitID;
    // Scheduled once the handlers and the unit id are set, as the load depends on both.
    DelayLoad(0.5f);
}

bool MaxReward::IsReady() const {
    return Sdk().IsRewardedAdReady(_unitId);
}

void MaxReward::LoadAd() {
    // A load is scheduled both when an ad is displayed and when it is hidden; the readiness check
    // drops the second if the first has already brought in an ad.
    if (Sdk().IsInitialized() && !IsReady()) Sdk().LoadRewardedAd(_unitId);
}

void MaxReward::ShowAd(AdCallback onSuccess, const std::string& placement) {
    _placement = placement;
    // The lambda's references stay valid because ShowWhenReady() calls it before returning.
    ShowWhenReady(std::move(onSuccess), [&] { Sdk().ShowRewardedAd(_unitId, placement, ""); });
}

void MaxReward::RewardOnAdLoadedEvent(const std::string&, const AdInfo&) {
    OnLoaded(&IAdTrackingService::LogRewardLoadedEvent);
}

void MaxReward::RewardOnAdLoadFailedEvent(const std::string&, const ErrorInfo&) {
    OnLoadFailed(&IAdTrackingService::LogRewardLoadFailedEvent);
}

void MaxReward::RewardOnAdDisplayedEvent(const std::string&, const AdInfo&) {
    SendToBoth(&IAdTrackingService::LogRewardDisplayEvent);
    // The next ad loads while this one is on screen.
    DelayLoad(0.5f);
}

void MaxReward::RewardOnAdDisplayFailedEvent(const std::string&, const ErrorInfo&, const AdInfo&) {
    OnDisplayFailed();
}

void MaxReward::RewardOnAdClickedEvent(const std::string&, const AdInfo&) {}

void MaxReward::RewardOnAdHiddenEvent(const std::string&, const AdInfo&) {
    // The reload and the resume flag are dealt with before the completion, whose callback may
    // destroy this object.
    DelayLoad(0.5f);
    AdsService::CanShowAoaResume = true;
    // Nothing left to complete when the reward has already done so.
    CompleteWith(false);
}

void MaxReward::ReceivedRewardEvent(const std::string&, const sdk::admediation::Reward&, const AdInfo&) {
    // Answers on the reward itself without waiting for the ad to be hidden. For a rewarded show
    // the order is true here, then an ignored false from the hidden event; an ad closed early gets
    // only the false.
    CompleteWith(true);
}

void MaxReward::RewardOnAdRevenuePaidEvent(const std::string&, const AdInfo& info) {
    LogRevenue(info);
}

/*
 * Runs one SDK medium rectangle that can sit at a named anchor or at a computed point.
 * Initialize() works out that point from the screen size and density, binds the events and
 * schedules the load; LoadAd() creates the rectangle, and ShowAd() picks the position for each
 * show.
 */
#include "game/services/max/MaxMRec.h"

#include "engine/core/Screen.h"
#include "game/services/ads/IaaSettingSO.h"
#include "game/services/max/MaxBanner.h"
#include "game/services/tracking/AdTrackingService.h"

namespace Zelk::Service {

void MaxMRec::Initialize() {
    screenDensity = Sdk().GetScreenDensity();
    const float d = screenDensity;
    const auto w = static_cast<float>(engine::Screen::Width());
    const auto h = static_cast<float>(engine::Screen::Height());
    // Pixels are divided by the density to give dp, so the density must not be zero. On a
    // 1080x1920 screen at density 3, x is (540 - 450) / 3 = 30 and y is (1920 - 750) / 3 - 100 =
    // 290; the lower edge is then at 540 of 640 dp.
    mrecBottomX = (w * 0.5f + d * (-MRECX_DP) * 0.5f) / d;
    mrecBottomY = (h + d * (-MRECY_DP)) / d - 100.0f;
    if (const IaaSettingSO* settings = IaaSettingSO::Instance()) _unitId = settings->MaxAndroid.MRecUnitID;
    auto& events = Sdk().MRecEvents();
    Bind(events.OnAdLoadedEvent, this, &MaxMRec::OnMRecAdLoadedEvent);
    Bind(events.OnAdLoadFailedEvent, this, &MaxMRec::OnMRecAdLoadFailedEvent);
    Bind(events.OnAdRevenuePaidEvent, this, &MaxMRec::OnMRecAdRevenuePaidEvent);
    DelayLoad(0.5f);
}

void MaxMRec::LoadAd() {
    Sdk().CreateMRec(_unitId, sdk::admediation::AdViewPosition::BottomCenter);
}

void MaxMRec::ShowAd(AdPosition position) {
    // Only Custom uses the computed point; other values go through the banner's mapping to an SDK
    // anchor.
    if (position == AdPosition::Custom)
        Sdk().UpdateMRecPosition(_unitId, mrecBottomX, mrecBottomY);
    else
        Sdk().UpdateMRecPosition(_unitId, ToMaxPosition(position));
    _isShowing = true;
    Sdk().ShowMRec(_unitId);
    SendToBoth(&IAdTrackingService::LogMrecDisplayEvent);
}

void MaxMRec::HideAd() {
    _isShowing = false;
    Sdk().HideMRec(_unitId);
}

void MaxMRec::DestroyAd() {
    _isShowing = false;
}

void MaxMRec::OnMRecAdLoadedEvent(const std::string&, const AdInfo&) {
    _isReady = true;
    SendToBoth(&IAdTrackingService::LogMrecLoadedEvent);
}

void MaxMRec::OnMRecAdLoadFailedEvent(const std::string&, const sdk::admediation::ErrorInfo&) {
    // Once a load has succeeded, later failures are not logged.
    if (_isReady) return;
    SendToBoth(&IAdTrackingService::LogMrecLoadFailedEvent);
}

void MaxMRec::OnMRecAdRevenuePaidEvent(const std::string&, const AdInfo& info) {
    // The attribution service gets no MREC revenue.
    AdTrackingService::Firebase().LogRevenueEvent(info);
}

}  // namespace Zelk::Service

/*
 * Simulates an ad platform inside the game: scripted answers decide how each load and show ends,
 * and timers raise the matching events. Full-screen ads go through Load, which marks a unit ready,
 * and Show, which uses that readiness up and opens an overlay. Banners and MRECs live in view
 * slots that reload on a timer and are drawn by Redraw once both shown and loaded. Deferred work
 * passes through After or PostWhileAlive, which drop it once this object is destroyed.
 */
#include "sdk/admediation/LocalAdMediation.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/common/SimulatedFullScreenAd.h"
#include "sdk/common/StandInLayer.h"
#include "sdk/consent/ConsentSdk.h"

namespace sdk::admediation {
namespace {

// These texts go into AdInfo and are separate from those of AdFormatLabel and AdFormatField.
const char* InfoFormat(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
    }
    return "";
}

const ErrorInfo kNoFill{204, "No fill"};
const ErrorInfo kNotReady{-24, "No ad is ready for this ad unit"};
const ErrorInfo kDisplayFailure{-23, "The ad failed to display"};

// An adaptive banner spans the screen: 1080 pixels at density 3 give 360 dp. The adaptive flag has
// no effect on an MREC.
engine::Vector2 SizeDp(AdFormat format, bool adaptive, float density) {
    if (format == AdFormat::MRec) return {LocalAdMediation::kMRecWidthDp, LocalAdMediation::kMRecHeightDp};
    const float width =
        adaptive ? static_cast<float>(engine::Screen::Width()) / density : LocalAdMediation::kBannerWidthDp;
    return {width, LocalAdMediation::kBannerHeightDp};
}

}  // namespace

LocalAdMediation::LocalAdMediation(std::string countryCode) : countryCode_(std::move(countryCode)) {}

// Clearing the flag turns callbacks still waiting in timers or the queue into no-ops; they hold it
// weakly and test it before they run.
LocalAdMediation::~LocalAdMediation() {
    *alive_ = false;
}

std::shared_ptr<LocalAdMediation> LocalAdMediation::FromFile(const std::string& path) {
    auto mediation = std::make_shared<LocalAdMediation>();
    // With the error code, a path that cannot be examined counts as absent instead of throwing.
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) return mediation;
    try {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        engine::Json json;
        try {
            json = engine::Json::parse(text.str());
        } catch (const engine::Json::exception& e) {
            // Rethrown as DataError so that bad syntax and bad fields end in the same catch below.
            throw engine::DataError(path, "", std::string("is not valid JSON: ") + e.what());
        }
        if (!json.is_object()) throw engine::DataError(path, "", "must be one JSON object");
        // Values go into a second object, so a fault in a late field discards the earlier ones too
        // and the caller gets plain defaults, not a half-read script.
        auto read = std::make_shared<LocalAdMediation>();
        if (json.contains("country_code")) {
            if (!json["country_code"].is_string())
                throw engine::DataError(path, "country_code", "must be a text");
            read->countryCode_ = json["country_code"].get<std::string>();
        }
        if (json.contains("density")) {
            const engine::Json& v = json["density"];
            if (!v.is_number() || v.get<double>() <= 0)
                throw engine::DataError(path, "density", "must be a number of pixels per dp above 0");
            read->density_ = v.get<float>();
        }
        if (json.contains("initialize_delay")) {
            const engine::Json& v = json["initialize_delay"];
            if (!v.is_number() || v.get<double>() < 0)
                throw engine::DataError(path, "initialize_delay", "must be a number of seconds, 0 or more");
            read->initializeDelay_ = v.get<double>();
        }
        // The format's enum value is also its index in scripts_, so the values must stay
        // consecutive from 0 and agree with kAdFormatCount.
        for (int i = 0; i < kAdFormatCount; ++i) {
            const char* field = AdFormatField(static_cast<AdFormat>(i));
            if (json.contains(field)) read->scripts_[i] = AdScript::FromJson(json[field], path, field);
        }
        return read;
    } catch (const engine::DataError& e) {
        engine::Log::Error(std::string("The ad mediation stand-in ignores its script: ") + e.what());
    }
    return mediation;
}

// The timer may fire after this object is gone, so the action runs only if the flag still exists
// and is true.
void LocalAdMediation::After(double seconds, std::function<void()> action) {
    std::weak_ptr<bool> alive = alive_;
    StandInLayer::After(seconds, [alive, action = std::move(action)] {
        if (auto a = alive.lock(); a && *a) action();
    });
}

void LocalAdMediation::Post(std::function<void()> action) {
    PostWhileAlive(alive_, std::move(action));
}

void LocalAdMediation::PostWhileAlive(const std::weak_ptr<bool>& alive, std::function<void()> action) {
    // Tested here and again when the queue reaches the action, since the object can be destroyed
    // in between.
    if (auto a = alive.lock(); !a || !*a) return;
    engine::MainThreadQueue::Post([alive, action = std::move(action)] {
        if (auto a = alive.lock(); a && *a) action();
    });
}

void LocalAdMediation::InitializeSdk() {
    ++initializeCalls_;
    // The consent answer is taken on every call, even a repeated one; only the first call
    // schedules the start.
    startConsent_ = consent::ConsentSdk::Get().GetConsentAnswer();
    if (initializeRequested_) return;
    initializeRequested_ = true;
    After(initializeDelay_, [this] {
        // Set before the event, so listeners run with the flag already true.
        isInitialized_ = true;
        initialized_.Invoke(GetSdkConfiguration());
    });
}

SdkConfiguration LocalAdMediation::GetSdkConfiguration() const {
    return {countryCode_};
}

float LocalAdMediation::GetScreenDensity() const {
    // Without a scripted density the screen counts as 360 dp wide: 1080 pixels give a density of
    // 3.
    if (density_) return *density_;
    return static_cast<float>(engine::Screen::Width()) / 360.0f;
}

AdInfo LocalAdMediation::InfoOf(AdFormat format, const std::string& adUnitId,
                                const std::string& placement) const {
    AdInfo info;
    info.AdUnitIdentifier = adUnitId;
    info.AdFormat = InfoFormat(format);
    info.NetworkName = "Local";
    info.NetworkPlacement = adUnitId;
    info.Placement = placement;
    info.Revenue = scripts_[static_cast<int>(format)].Revenue;
    return info;
}

// Full-screen formats.

void LocalAdMediation::Load(AdFormat format, const std::string& adUnitId) {
    // Every call is logged with its time, but loadsStarted_ grows only for calls that go on to
    // take a script answer.
    loadCalls_[static_cast<int>(format)].push_back(engine::Time::RealTime());
    FullScreenAd& ad = fullScreenAds_[{format, adUnitId}];
    // A unit that is loading or ready returns here, so a repeated call does not use up the next
    // answer.
    if (ad.loading || ad.ready) return;
    ++loadsStarted_[static_cast<int>(format)];
    const LoadAnswer answer = Script(format).Loads.Next();
    ad.loading = true;
    // A silent answer raises no event and leaves loading set, so later loads of this unit stop at
    // the check above.
    if (answer.Outcome == LoadOutcome::Silent) return;
    After(answer.Delay, [this, format, adUnitId, answer] {
        FullScreenAd& loaded = fullScreenAds_[{format, adUnitId}];
        // Loading and ready are updated before the events, so a listener can load again after a
        // failure or show at once after a fill.
        loaded.loading = false;
        if (answer.Outcome == LoadOutcome::Fill) {
            loaded.ready = true;
            EventsOf(format).OnAdLoadedEvent.Invoke(adUnitId, InfoOf(format, adUnitId, ""));
        } else {
            EventsOf(format).OnAdLoadFailedEvent.Invoke(adUnitId, kNoFill);
        }
    });
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
    auto it = fullScreenAds_.find({format, adUnitId});
    return it != fullScreenAds_.end() && it->second.ready;
}

void LocalAdMediation::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    // Counts every attempt, including those refused below because nothing is ready.
    ++showsStarted_[static_cast<int>(format)];
    const AdInfo info = InfoOf(format, adUnitId, placement);
    FullScreenAdEvents& events = EventsOf(format);
    if (!IsReady(format, adUnitId)) {
        // The failure goes through the main-thread queue instead of being raised inside this call,
        // and takes no answer from the show script.
        Post([&events, adUnitId, info] { events.OnAdDisplayFailedEvent.Invoke(adUnitId, kNotReady, info); });
        return;
    }
    // One load pays for one show, however it ends: even a silent or failed display leaves the unit
    // needing a new load.
    fullScreenAds_[{format, adUnitId}].ready = false;
    const ShowAnswer answer = Script(format).Shows.Next();
    const bool rewarded = format == AdFormat::Rewarded;
    switch (answer.Outcome) {
        case ShowOutcome::Silent:
            return;
        case ShowOutcome::DisplayFailure:
            After(answer.Delay, [&events, adUnitId, info] {
                events.OnAdDisplayFailedEvent.Invoke(adUnitId, kDisplayFailure, info);
            });
            return;
        case ShowOutcome::Viewer:
            After(answer.Delay, [this, &events, format, adUnitId, info, rewarded] {
                // In this outcome the overlay itself reports the reward and the closing, so no
                // closing timer is set.
                auto* overlay =
                    SimulatedFullScreenAd::Open(AdFormatLabel(format), info.Placement, rewarded, true);
                // The overlay may outlive this simulator.
                std::weak_ptr<bool> alive = alive_;
                // The hooks capture the flag instead of this, and the events reference is used
                // only after the flag has been tested.
                overlay->onReward = [alive, &events, adUnitId, info] {
                    PostWhileAlive(alive, [&events, adUnitId, info] {
                        events.OnAdReceivedRewardEvent.Invoke(adUnitId, Reward{"coins", 1}, info);
                    });
                };
                overlay->onClosed = [alive, &events, adUnitId, info] {
                    PostWhileAlive(
                        alive, [&events, adUnitId, info] { events.OnAdHiddenEvent.Invoke(adUnitId, info); });
                };
                // The hooks are in place before these events, so listeners run with the overlay
                // fully wired.
                events.OnAdDisplayedEvent.Invoke(adUnitId, info);
                events.OnAdRevenuePaidEvent.Invoke(adUnitId, info);
            });
            return;
        case ShowOutcome::Complete:
        case ShowOutcome::ClosedBeforeReward:
            break;
    }
    // Only a completed rewarded ad earns; for the other formats, Complete and ClosedBeforeReward
    // play out the same way.
    const bool earns = rewarded && answer.Outcome == ShowOutcome::Complete;
    // Both timers share this cell: the first stores the overlay it opens, the second closes it.
    // With a delay of 0.5 and a length of 2, it opens at 0.5 s and closes at 2.5 s.
    auto overlay = std::make_shared<engine::Ref<SimulatedFullScreenAd>>();
    After(answer.Delay, [&events, format, adUnitId, info, rewarded, overlay] {
        *overlay = SimulatedFullScreenAd::Open(AdFormatLabel(format), info.Placement, rewarded, false);
        events.OnAdDisplayedEvent.Invoke(adUnitId, info);
        events.OnAdRevenuePaidEvent.Invoke(adUnitId, info);
    });
    After(answer.Delay + answer.Length, [&events, adUnitId, info, earns, overlay] {
        // If the overlay has already gone, only the Close is skipped; the reward and hidden events
        // still follow.
        if (*overlay) (*overlay)->Close();
        if (earns) events.OnAdReceivedRewardEvent.Invoke(adUnitId, Reward{"coins", 1}, info);
        events.OnAdHiddenEvent.Invoke(adUnitId, info);
    });
}

// The full-screen methods from here on only fix the format; the custom data passed to the show
// calls is ignored.
void LocalAdMediation::LoadInterstitial(const std::string& adUnitId) {
    Load(AdFormat::Interstitial, adUnitId);
}
bool LocalAdMediation::IsInterstitialReady(const std::string& adUnitId) const {
    return IsReady(AdFormat::Interstitial, adUnitId);
}
void LocalAdMediation::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                        const std::string&) {
    Show(AdFormat::Interstitial, adUnitId, placement);
}
void LocalAdMediation::LoadRewardedAd(const std::string& adUnitId) {
    Load(AdFormat::Rewarded, adUnitId);
}
bool LocalAdMediation::IsRewardedAdReady(const std::string& adUnitId) const {
    return IsReady(AdFormat::Rewarded, adUnitId);
}
void LocalAdMediation::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                      const std::string&) {
    Show(AdFormat::Rewarded, adUnitId, placement);
}
void LocalAdMediation::LoadAppOpenAd(const std::string& adUnitId) {
    Load(AdFormat::AppOpen, adUnitId);
}
bool LocalAdMediation::IsAppOpenAdReady(const std::string& adUnitId) const {
    return IsReady(AdFormat::AppOpen, adUnitId);
}
void LocalAdMediation::ShowAppOpenAd(const std::string& adUnitId, const std::string& placement,
                                     const std::string&) {
    Show(AdFormat::AppOpen, adUnitId, placement);
}

// Views.

LocalAdMediation::ViewSlot* LocalAdMediation::FindSlot(AdFormat format, const std::string& adUnitId) {
    // Uses find, not the index operator, so asking about an unknown unit does not create a slot.
    auto it = views_.find({format, adUnitId});
    return it == views_.end() ? nullptr : &it->second;
}

// A returned view may only have been configured so far: the banner setters make a slot before
// CreateBanner does.
const LocalAdMediation::View* LocalAdMediation::FindView(AdFormat format, const std::string& adUnitId) const {
    auto it = views_.find({format, adUnitId});
    return it == views_.end() ? nullptr : &it->second.view;
}

std::optional<engine::Rect> LocalAdMediation::DrawnViewRect(AdFormat format,
                                                            const std::string& adUnitId) const {
    auto it = views_.find({format, adUnitId});
    // A hidden view keeps its box but deactivates it, so the box's existence alone does not mean
    // it is drawn.
    if (it == views_.end() || !it->second.box || !it->second.box->ActiveInHierarchy()) return std::nullopt;
    auto* rt = it->second.box->GetTransformAs<engine::RectTransform>();
    return rt ? std::optional<engine::Rect>(rt->GetWorldRect()) : std::nullopt;
}

void LocalAdMediation::CreateView(AdFormat format, const std::string& adUnitId, AdViewPosition position,
                                  bool adaptive) {
    ViewSlot& slot = views_[{format, adUnitId}];
    // The slot may already exist from a setter, so the created flag decides, not its presence. A
    // second create changes nothing, not even the position.
    if (slot.created) return;
    slot.created = true;
    slot.view.Position = position;
    slot.view.Adaptive = adaptive;
    LoadView(format, adUnitId);
}

// A view loads when created and then refreshes by itself, each time with the next load answer.
void LocalAdMediation::LoadView(AdFormat format, const std::string& adUnitId) {
    ViewSlot* slot = FindSlot(format, adUnitId);
    // Stops a refresh timer whose view has been destroyed, and prevents two loads of one view from
    // overlapping.
    if (!slot || !slot->created || slot->loading) return;
    ++loadsStarted_[static_cast<int>(format)];
    const LoadAnswer answer = Script(format).Loads.Next();
    slot->loading = true;
    // Loading stays set and no refresh is scheduled, so the view keeps its current state and loads
    // no more until it is destroyed and created again.
    if (answer.Outcome == LoadOutcome::Silent) return;
    After(answer.Delay, [this, format, adUnitId, answer] {
        ViewSlot* loaded = FindSlot(format, adUnitId);
        if (!loaded) return;  // destroyed meanwhile
        loaded->loading = false;
        const AdInfo info = InfoOf(format, adUnitId, "");
        if (answer.Outcome == LoadOutcome::Fill) {
            // Worked out before Loaded changes. A view shown before its first fill earns its
            // revenue event here; one filled first earns it in SetViewShown. Later refreshes of a
            // loaded view raise none.
            const bool firstImpression = !loaded->view.Loaded && loaded->view.Shown;
            loaded->view.Loaded = true;
            Redraw(format, adUnitId);
            ViewEventsOf(format).OnAdLoadedEvent.Invoke(adUnitId, info);
            if (firstImpression) ViewEventsOf(format).OnAdRevenuePaidEvent.Invoke(adUnitId, info);
        } else {
            ViewEventsOf(format).OnAdLoadFailedEvent.Invoke(adUnitId, kNoFill);
        }
        // Scheduled after a fill and a failure alike, so a failed view tries again at the same
        // interval.
        After(kViewRefreshSeconds, [this, format, adUnitId] { LoadView(format, adUnitId); });
    });
}

void LocalAdMediation::SetViewShown(AdFormat format, const std::string& adUnitId, bool shown) {
    ViewSlot* slot = FindSlot(format, adUnitId);
    if (!slot) return;
    // Needs a change from hidden to shown on a loaded view: showing twice counts once, while
    // hiding and showing again counts anew.
    const bool impression = shown && !slot->view.Shown && slot->view.Loaded;
    slot->view.Shown = shown;
    Redraw(format, adUnitId);
    if (impression) {
        const AdInfo info = InfoOf(format, adUnitId, "");
        ViewAdEvents& events = ViewEventsOf(format);
        Post([&events, adUnitId, info] { events.OnAdRevenuePaidEvent.Invoke(adUnitId, info); });
    }
}

void LocalAdMediation::DestroyView(AdFormat format, const std::string& adUnitId) {
    ViewSlot* slot = FindSlot(format, adUnitId);
    if (!slot) return;
    // The box is a separate scene object, so it is destroyed before the slot with its reference is
    // erased. Background and extra parameters go with the slot.
    if (slot->box) engine::Destroy(slot->box.Get());
    views_.erase({format, adUnitId});
}

// Brings the box in line with the slot's state. Callers change the view first and then call this,
// in any state, since a view not yet shown or loaded just stays hidden.
void LocalAdMediation::Redraw(AdFormat format, const std::string& adUnitId) {
    ViewSlot* slot = FindSlot(format, adUnitId);
    if (!slot) return;
    const View& view = slot->view;
    const bool drawn = view.Shown && view.Loaded;
    if (!drawn) {
        if (slot->box) slot->box->SetActive(false);
        return;
    }
    const float d = GetScreenDensity();
    const engine::Vector2 size = SizeDp(format, view.Adaptive, d) * d;
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    engine::Vector2 at;
    if (view.CustomDp) {
        // Flips from dp measured down from the top to pixels measured up from the bottom. With h
        // 1920, density 3, y 10 dp and a height of 750 pixels, the lower edge is 1920 - 30 - 750 =
        // 1140.
        at = {view.CustomDp->x * d, h - view.CustomDp->y * d - size.y};
    } else {
        at.x = (w - size.x) * 0.5f;
        switch (view.Position) {
            case AdViewPosition::TopCenter:
                at.y = h - size.y;
                break;
            case AdViewPosition::Centered:
                at.y = (h - size.y) * 0.5f;
                break;
            case AdViewPosition::BottomCenter:
                at.y = 0;
                break;
        }
    }
    // The box is made at the first draw and reused; position, size and colour are set again below
    // on each redraw because they may have changed since.
    if (!slot->box) {
        const std::string name = format == AdFormat::Banner ? "[SimulatedBanner]" : "[SimulatedMRec]";
        slot->box = StandInLayer::MakePanel(name, StandInLayer::Root(), at, size, view.Background);
        // Only drawn: the game's screens were laid out without ads, so their buttons stay usable.
        slot->box->GetComponent<engine::Image>()->SetRaycastTarget(false);
        // The text size is the smaller of 40% of the height and 16 dp: at density 3 a box 150
        // pixels high gives min(60, 48) = 48.
        StandInLayer::MakeLabel(name + "Label", slot->box->GetTransform(),
                                std::string("SIMULATED ") + (format == AdFormat::Banner ? "BANNER" : "MREC"),
                                {0, 0}, size, std::fmin(size.y * 0.4f, 16.0f * d));
    }
    auto* rt = slot->box->GetTransformAs<engine::RectTransform>();
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    if (auto* label = slot->box->GetTransform()->GetChild(0)) {
        if (auto* lrt = dynamic_cast<engine::RectTransform*>(label)) lrt->SetSizeDelta(size);
    }
    slot->box->GetComponent<engine::Image>()->SetColor(view.Background);
    slot->box->SetActive(true);
}

void LocalAdMediation::CreateBanner(const std::string& adUnitId, AdViewPosition position, bool adaptive) {
    CreateView(AdFormat::Banner, adUnitId, position, adaptive);
}
void LocalAdMediation::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) {
    // Set before the banner is created, as the platform expects; kept for the view made later.
    views_[{AdFormat::Banner, adUnitId}];
    // CreateView leaves this map alone, so parameters set beforehand survive the creation.
    views_[{AdFormat::Banner, adUnitId}].view.ExtraParameters[key] = value;
}
void LocalAdMediation::SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) {
    // Creates the slot if needed, so a colour chosen before CreateBanner is kept; the redraw then
    // has nothing to draw yet.
    views_[{AdFormat::Banner, adUnitId}].view.Background = color;
    Redraw(AdFormat::Banner, adUnitId);
}
void LocalAdMediation::UpdateBannerPosition(const std::string& adUnitId, AdViewPosition position) {
    // Unlike the colour, a position for an unknown unit is dropped, because FindSlot makes no
    // slot.
    if (ViewSlot* slot = FindSlot(AdFormat::Banner, adUnitId)) {
        slot->view.Position = position;
        Redraw(AdFormat::Banner, adUnitId);
    }
}
void LocalAdMediation::ShowBanner(const std::string& adUnitId) {
    // Showing may precede the fill: the wish is stored and the load callback draws the banner.
    SetViewShown(AdFormat::Banner, adUnitId, true);
}
void LocalAdMediation::HideBanner(const std::string& adUnitId) {
    SetViewShown(AdFormat::Banner, adUnitId, false);
}
void LocalAdMediation::DestroyBanner(const std::string& adUnitId) {
    DestroyView(AdFormat::Banner, adUnitId);
}

void LocalAdMediation::CreateMRec(const std::string& adUnitId, AdViewPosition position) {
    CreateView(AdFormat::MRec, adUnitId, position, false);
}
void LocalAdMediation::UpdateMRecPosition(const std::string& adUnitId, AdViewPosition position) {
    if (ViewSlot* slot = FindSlot(AdFormat::MRec, adUnitId)) {
        slot->view.Position = position;
        // A custom point takes precedence in Redraw, so it must be cleared for the named position
        // to apply.
        slot->view.CustomDp.reset();
        Redraw(AdFormat::MRec, adUnitId);
    }
}
void LocalAdMediation::UpdateMRecPosition(const std::string& adUnitId, float xDp, float yDp) {
    if (ViewSlot* slot = FindSlot(AdFormat::MRec, adUnitId)) {
        // The named position stays stored but has no effect while this point is set.
        slot->view.CustomDp = engine::Vector2{xDp, yDp};
        Redraw(AdFormat::MRec, adUnitId);
    }
}
void LocalAdMediation::ShowMRec(const std::string& adUnitId) {
    SetViewShown(AdFormat::MRec, adUnitId, true);
}
void LocalAdMediation::HideMRec(const std::string& adUnitId) {
    SetViewShown(AdFormat::MRec, adUnitId, false);
}
void LocalAdMediation::DestroyMRec(const std::string& adUnitId) {
    DestroyView(AdFormat::MRec, adUnitId);
}

}  // namespace sdk::admediation

/*
 * Stands in for an ad mediation in tests: it records calls in a journal and answers shows with a
 * result the test chooses. The five show methods that take a callback go through one private
 * method, which journals the call and then either runs the callback at once or queues it until the
 * test calls Answer. Readiness and showing states are plain fields that only the test changes, so
 * showing or hiding an ad does not alter them.
 */
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/services/ads/IMediation.h"

namespace services_test {

// A mediation whose readiness is set by the test and whose shows answer at once or when the test
// says so. It keeps every call it gets, in one journal shared by all instances.
class ScriptedMediation : public engine::Component, public Zelk::Service::IMediation {
  public:
    using AdCallback = Zelk::Service::AdCallback;
    using AdPosition = Zelk::Service::AdPosition;
    using IaaFormatType = Zelk::Service::IaaFormatType;

    // Shared so that the order of calls across instances can be checked. Nothing in the class
    // empties it, so entries stay until a test clears them.
    static inline std::vector<std::string> journal;

    // Prefixes the journal entries; instances with the same tag cannot be told apart there.
    std::string tag = "mediation";
    // Show does not consult these flags, so an ad that is not ready is still journaled and
    // answered.
    bool interstitialReady = true, imageReady = false, nativeReady = false, rewardReady = true,
         appOpenReady = true;
    bool mrecReady = true, showingMRec = false, showingCollapsible = false, showingNative = false;
    IaaFormatType formats = static_cast<IaaFormatType>(Zelk::Service::kIaaFormatTypeAllBits);
    // Read at the moment of the show; clearing it later does not release callbacks already queued.
    bool answerLate = false;  // hold every show's callback until Answer
    bool result = true;       // what a show answers at once

    // The callbacks of shows not yet answered, oldest first.
    std::deque<AdCallback> pending;
    // Answers the oldest pending show.
    void Answer(bool value) {
        AdCallback cb = std::move(pending.front());
        pending.pop_front();
        if (cb) cb(value);
    }
    // Matches the start of an entry, closing colon included: "mediation:reward:" finds
    // "mediation:reward:shop" whatever the placement.
    int Shows(const std::string& kind) const {
        int n = 0;
        for (const auto& e : journal)
            if (e.rfind(tag + ":" + kind + ":", 0) == 0) ++n;
        return n;
    }

    bool IsInterstitialReady() const override { return interstitialReady; }
    bool IsInterstitialImageReady() const override { return imageReady; }
    bool IsInterstitialNativeReady() const override { return nativeReady; }
    bool IsRewardReady() const override { return rewardReady; }
    bool IsBannerReady() const override { return true; }
    bool IsMrecReady() const override { return mrecReady; }
    bool IsAppOpenReady() const override { return appOpenReady; }
    bool IsShowingMRec() const override { return showingMRec; }
    bool IsShowingMRecCollapsiable() const override { return showingCollapsible; }
    bool IsShowingNativeInterstitial() const override { return showingNative; }
    bool IsUsingFormat(IaaFormatType format) const override {
        return Zelk::Service::HasAllFormats(formats, format);
    }

    void Initialize() override { journal.push_back(tag + ":Initialize"); }
    void ShowInterstitialAd(AdCallback cb, const std::string& p) override {
        Show("interstitial", std::move(cb), p);
    }
    void ShowInterstitialImageAd(AdCallback cb, const std::string& p) override {
        Show("image", std::move(cb), p);
    }
    void ShowInterstitialNativeAd(AdCallback cb, const std::string& p) override {
        Show("native", std::move(cb), p);
    }
    void ShowRewardAd(AdCallback cb, const std::string& p) override { Show("reward", std::move(cb), p); }
    void ShowAppOpenAd(AdCallback cb, const std::string& p) override { Show("aoa", std::move(cb), p); }
    // Banners and MRECs take no callback, so only the call and the position's numeric value are
    // recorded.
    void ShowBannerAd(AdPosition position) override {
        journal.push_back(tag + ":ShowBannerAd:" + std::to_string(static_cast<int>(position)));
    }
    void ShowMrecAd(AdPosition position) override {
        journal.push_back(tag + ":ShowMrecAd:" + std::to_string(static_cast<int>(position)));
    }
    void HideBanner() override { journal.push_back(tag + ":HideBanner"); }
    void HideMrec() override { journal.push_back(tag + ":HideMrec"); }

    bool WantsFrameCallbacks() const override { return false; }

  private:
    // Journals before answering, so a show started from inside the callback is recorded after this
    // one. When held back, an empty callback is queued too and uses up one Answer.
    void Show(const std::string& kind, AdCallback cb, const std::string& placement) {
        journal.push_back(tag + ":" + kind + ":" + placement);
        if (answerLate) {
            pending.push_back(std::move(cb));
        } else if (cb) {
            cb(result);
        }
    }
};

}  // namespace services_test

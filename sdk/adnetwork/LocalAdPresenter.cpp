/*
 * Plays a full-screen ad's scripted show: Present picks the answer and schedules the ad's events,
 * and the overlay is opened and closed from those delayed steps. Later guards each step, so the
 * events stop when the ad is destroyed or its presenter goes away.
 */
#include "sdk/adnetwork/LocalAdPresenter.h"

#include "engine/core/MainThreadQueue.h"
#include "sdk/adnetwork/LocalAdNetwork.h"
#include "sdk/common/SimulatedFullScreenAd.h"
#include "sdk/common/StandInLayer.h"

namespace sdk::adnetwork {

LocalAdPresenter::LocalAdPresenter(LocalAdNetwork& network, AdNetworkFormat format)
    : network_(network), networkAlive_(network.Alive()), format_(format) {}

LocalAdPresenter::~LocalAdPresenter() {
    *alive_ = false;
    Close();
}

void LocalAdPresenter::Close() {
    if (*overlay_) (*overlay_)->Close();
}

// The presenter is a member of the ad it plays, so its flag also tells whether the ad reference
// still holds. It must be tested before ad.IsDestroyed(), which would otherwise touch a dead
// object.
void LocalAdPresenter::Later(double seconds, FullScreenAd& ad, std::function<void()> raise) {
    std::weak_ptr<bool> alive = alive_;
    StandInLayer::After(seconds, [alive, &ad, raise = std::move(raise)] {
        if (auto a = alive.lock(); a && *a && !ad.IsDestroyed()) raise();
    });
}

void LocalAdPresenter::Present(FullScreenAd& ad, std::function<void(const Reward&)> onReward) {
    // The flag comes first because network_ is a plain reference. With the network gone, the show
    // ends without an event.
    auto network = networkAlive_.lock();
    if (!network || !*network || ad.IsDestroyed()) return;
    network_.CountShow(format_);
    // A repeated show is counted but takes no scripted answer, so the next ad's answer is
    // unaffected.
    if (shown_) {
        Later(0, ad, [&ad] { ad.OnAdFullScreenContentFailed.Invoke(LocalAdNetwork::kAlreadyShown); });
        return;
    }
    shown_ = true;
    const ShowAnswer answer = network_.Script(format_).Ads.Shows.Next();
    const AdValue paid = network_.PaidValue(format_);
    const bool rewarded = format_ == AdNetworkFormat::Rewarded;
    const std::string label = AdNetworkFormatLabel(format_);
    // The delayed steps share this one holder: the opening step stores the overlay in it and the
    // closing step finds it there.
    auto overlay = overlay_;
    auto opened = [&ad, paid] {
        ad.OnAdFullScreenContentOpened.Invoke();
        ad.OnAdPaid.Invoke(paid);
    };
    switch (answer.Outcome) {
        case ShowOutcome::Silent:
            return;
        case ShowOutcome::DisplayFailure:
            Later(answer.Delay, ad,
                  [&ad] { ad.OnAdFullScreenContentFailed.Invoke(LocalAdNetwork::kShowFailure); });
            return;
        case ShowOutcome::Viewer: {
            // No end is scheduled here: the reward and the closing come when the overlay reports
            // them.
            Later(answer.Delay, ad, [this, &ad, overlay, label, rewarded, opened, onReward] {
                *overlay = SimulatedFullScreenAd::Open(label, ad.GetAdUnitID(), rewarded, true);
                // The overlay calls from its own frame; the ad's events go through the queue.
                (*overlay)->onReward = [this, &ad, onReward] {
                    Later(0, ad, [onReward] {
                        if (onReward) onReward(Reward{"coins", 1});
                    });
                };
                (*overlay)->onClosed = [this, &ad] {
                    Later(0, ad, [&ad] { ad.OnAdFullScreenContentClosed.Invoke(); });
                };
                opened();
            });
            return;
        }
        case ShowOutcome::Complete:
        case ShowOutcome::ClosedBeforeReward:
            break;
    }
    const bool earns = rewarded && answer.Outcome == ShowOutcome::Complete;
    Later(answer.Delay, ad, [&ad, overlay, label, rewarded, opened] {
        *overlay = SimulatedFullScreenAd::Open(label, ad.GetAdUnitID(), rewarded, false);
        opened();
    });
    // The length runs from the opening: a delay of 1 and a length of 5 open the ad at 1 second and
    // close it at 6. The reward comes before the closed event.
    Later(answer.Delay + answer.Length, ad, [&ad, overlay, earns, onReward] {
        if (*overlay) (*overlay)->Close();
        if (earns && onReward) onReward(Reward{"coins", 1});
        ad.OnAdFullScreenContentClosed.Invoke();
    });
}

}  // namespace sdk::adnetwork

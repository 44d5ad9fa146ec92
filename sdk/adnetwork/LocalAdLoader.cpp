/*
 * Simulates native ad loading: each request takes the next scripted answer and raises its outcome
 * after that answer's delay. Later carries every event, including the clicks and closes that a
 * loaded ad reports back through its links. It holds loader and network weakly, so an event is
 * dropped once either is gone.
 */
#include "sdk/adnetwork/LocalAdLoader.h"

#include "sdk/adnetwork/LocalAdNetwork.h"
#include "sdk/adnetwork/LocalNativeAd.h"
#include "sdk/common/StandInLayer.h"

namespace sdk::adnetwork {

LocalAdLoader::LocalAdLoader(LocalAdNetwork& network, std::string unitId)
    : network_(network), networkAlive_(network.Alive()), unitId_(std::move(unitId)) {}

void LocalAdLoader::Later(double seconds, std::function<void(LocalAdLoader&)> raise) {
    // Needs a loader owned by a shared_ptr; otherwise the lock below fails and nothing is raised.
    std::weak_ptr<LocalAdLoader> self = weak_from_this();
    std::weak_ptr<bool> network = networkAlive_;
    StandInLayer::After(seconds, [self, network, raise = std::move(raise)] {
        auto loader = self.lock();
        auto n = network.lock();
        // The flag is tested before raise because callbacks use network_, a plain reference that
        // does not keep the network alive.
        if (loader && n && *n) raise(*loader);
    });
}

void LocalAdLoader::LoadAd(const AdRequest&) {
    if (auto n = networkAlive_.lock(); !n || !*n) return;
    network_.CountLoad(AdNetworkFormat::Native, unitId_);
    const LoadAnswer answer = network_.Script(AdNetworkFormat::Native).Ads.Loads.Next();
    // The request has already been counted and its scripted answer used up, but no event follows.
    if (answer.Outcome == LoadOutcome::Silent) return;
    if (answer.Outcome == LoadOutcome::NoFill) {
        Later(answer.Delay,
              [](LocalAdLoader& loader) { loader.OnAdFailedToLoad.Invoke(LocalAdNetwork::kNoFill); });
        return;
    }
    Later(answer.Delay, [](LocalAdLoader& loader) {
        // A strong pointer here would keep the loader alive as long as its ad.
        std::weak_ptr<LocalAdLoader> self = loader.weak_from_this();
        LocalNativeAd::Links links{
            [self] {
                if (auto l = self.lock())
                    l->Later(0, [](LocalAdLoader& me) { me.OnNativeAdClicked.Invoke(); });
            },
            [self] {
                if (auto l = self.lock())
                    l->Later(0, [](LocalAdLoader& me) { me.OnNativeAdClosed.Invoke(); });
            }};
        // Built after the delay, so content and paid value are those the network holds then, not
        // at LoadAd.
        auto ad = std::make_shared<LocalNativeAd>(
            loader.network_.Native(), loader.network_.ResponseInfoOf(AdNetworkFormat::Native),
            loader.network_.PaidValue(AdNetworkFormat::Native), std::move(links));
        loader.OnNativeAdLoaded.Invoke(ad);
    });
}

}  // namespace sdk::adnetwork

/*
 * Builds one local implementation for each outside service and hands it to that service's Install,
 * with all file paths under the one data directory. Analytics, remote config and attribution are
 * constructed directly from a path, while ad mediation, the ad network and consent come from their
 * FromFile functions. Consent takes two paths, one for its script and one for its state.
 */
#include "sdk/common/LocalSdks.h"

#include "sdk/admediation/AdMediationSdk.h"
#include "sdk/admediation/LocalAdMediation.h"
#include "sdk/adnetwork/AdNetworkSdk.h"
#include "sdk/adnetwork/LocalAdNetwork.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/attribution/AttributionSdk.h"
#include "sdk/attribution/LocalAttribution.h"
#include "sdk/consent/ConsentSdk.h"
#include "sdk/consent/LocalConsent.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"

namespace sdk {

// An empty dataDirectory leaves the bare file names, which then resolve against the working
// directory.
void LocalSdks::Install(const std::filesystem::path& dataDirectory) {
    analytics::AnalyticsSdk::Install(std::make_shared<analytics::LocalAnalytics>(
        (dataDirectory / analytics::LocalAnalytics::kDefaultFileName).string()));
    remoteconfig::RemoteConfigSdk::Install(std::make_shared<remoteconfig::LocalRemoteConfig>(
        (dataDirectory / remoteconfig::LocalRemoteConfig::kDefaultFileName).string()));
    attribution::AttributionSdk::Install(std::make_shared<attribution::LocalAttribution>(
        (dataDirectory / attribution::LocalAttribution::kDefaultFileName).string()));
    // If a FromFile call throws, the exception leaves Install with the services above already
    // installed, and this one and those after it not.
    admediation::AdMediationSdk::Install(admediation::LocalAdMediation::FromFile(
        (dataDirectory / admediation::LocalAdMediation::kDefaultFileName).string()));
    adnetwork::AdNetworkSdk::Install(adnetwork::LocalAdNetwork::FromFile(
        (dataDirectory / adnetwork::LocalAdNetwork::kDefaultFileName).string()));
    consent::ConsentSdk::Install(
        consent::LocalConsent::FromFile((dataDirectory / consent::LocalConsent::kDefaultFileName).string(),
                                        (dataDirectory / consent::LocalConsent::kStateFileName).string()));
}

}  // namespace sdk

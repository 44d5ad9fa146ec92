#pragma once

namespace sdk::adnetwork {

// The second network's ad formats, as its stand-in scripts them.
enum class AdNetworkFormat { AppOpen = 0, Interstitial = 1, Rewarded = 2, Native = 3 };

constexpr int kAdNetworkFormatCount = 4;

// "App open", "Interstitial", "Rewarded", "Native": how the stand-in labels its ads.
const char* AdNetworkFormatLabel(AdNetworkFormat format);
// "app_open", "interstitial", "rewarded", "native": the format's field in the script file.
const char* AdNetworkFormatField(AdNetworkFormat format);

}  // namespace sdk::adnetwork

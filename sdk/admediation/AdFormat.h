#pragma once

namespace sdk::admediation {

// The ad formats of the ad-mediation platform.
enum class AdFormat { Interstitial = 0, Rewarded = 1, AppOpen = 2, Banner = 3, MRec = 4 };

constexpr int kAdFormatCount = 5;

// "Interstitial", "Rewarded", "App open", "Banner", "MREC": how the stand-in labels its ads.
const char* AdFormatLabel(AdFormat format);
// "interstitial", "rewarded", "app_open", "banner", "mrec": the format's field in the script file.
const char* AdFormatField(AdFormat format);

}  // namespace sdk::admediation

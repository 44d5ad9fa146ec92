/*
 * Maps each ad format to two fixed texts, one for display and one that serves as a key in the
 * script file; changing a key changes which scripts are found.
 */
#include "sdk/admediation/AdFormat.h"

namespace sdk::admediation {

const char* AdFormatLabel(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Rewarded";
        case AdFormat::AppOpen:
            return "App open";
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::MRec:
            return "MREC";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Ad";
}

const char* AdFormatField(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app_open";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MRec:
            return "mrec";
    }
    return "";
}

}  // namespace sdk::admediation

/*
 * Maps each format to two fixed strings, a display label and a script-file field, through switches
 * without a default, so a compiler that warns about unhandled enumerators points at both when a
 * format is added.
 */
#include "sdk/adnetwork/AdNetworkFormat.h"

namespace sdk::adnetwork {

const char* AdNetworkFormatLabel(AdNetworkFormat format) {
    switch (format) {
        case AdNetworkFormat::AppOpen:
            return "App open";
        case AdNetworkFormat::Interstitial:
            return "Interstitial";
        case AdNetworkFormat::Rewarded:
            return "Rewarded";
        case AdNetworkFormat::Native:
            return "Native";
    }
    // Reached only by a value outside the enumerators; the caller gets an empty string, not null.
    return "";
}

const char* AdNetworkFormatField(AdNetworkFormat format) {
    switch (format) {
        case AdNetworkFormat::AppOpen:
            return "app_open";
        case AdNetworkFormat::Interstitial:
            return "interstitial";
        case AdNetworkFormat::Rewarded:
            return "rewarded";
        case AdNetworkFormat::Native:
            return "native";
    }
    return "";
}

}  // namespace sdk::adnetwork

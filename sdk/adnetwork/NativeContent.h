/*
 * Holds a native ad's texts and pictures, with defaults that stand wherever the script names no
 * replacement. An absent picture means that the ad has none.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/adnetwork/AdNetworkTypes.h"

namespace sdk::adnetwork {

// What the local network's native ads say and show.
struct NativeContent {
    std::string Headline = "Castle Blocks Saga";
    std::string Advertiser = "Pebble Hill Games";
    std::string CallToAction = "INSTALL";
    std::optional<Texture> Icon = Texture{"native_icon", 128, 128, {0.98f, 0.62f, 0.2f, 1}};
    std::optional<Texture> AdChoicesLogo = Texture{"adchoices", 40, 40, {0.3f, 0.7f, 0.95f, 1}};
    // A scripted list replaces all of these together, and single entries may then be absent.
    std::vector<std::optional<Texture>> Images = {
        Texture{"native_card_a", 1200, 628, {0.35f, 0.6f, 0.95f, 1}},
        Texture{"native_card_b", 1200, 628, {0.95f, 0.45f, 0.5f, 1}},
        Texture{"native_card_c", 1200, 628, {0.4f, 0.85f, 0.5f, 1}}};
};

}  // namespace sdk::adnetwork

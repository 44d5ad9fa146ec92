#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zelk::Service {

// The remote parameters. A member's name is its key, in the parameter asset, in the "RC_" cache and
// at the remote service, so the names (misspellings included) are data.
enum class RCParameterKey {
    open_ad_on_off = 0,
    inter_ad_on_off = 1,
    mrec_ad_on_off = 2,
    native_ad_on_off = 3,
    rate_on_off = 4,
    open_ad_id = 5,
    native_ad_id = 6,
    intertitial_ad_id = 7,
    inter_ad_capping_time = 8,
    native_interstitial_capping_time = 9,
    native_interstitial_on_off = 10,
    reward_ad_id = 11,
    native_interstitial_ad_id = 12,
    open_ad_startup_on_off = 13,
    open_ad_resume_on_off = 14,
    open_ad_startup_count = 15,
    intertitial_image_ad_id = 16,
    inter_image_ad_count = 17,
    inter_new_char_start_level = 18,
    inter_new_char_on_off = 19,
    inter_end_game_start_level = 20,
    inter_close_popup_start_level = 21,
    inter_close_popup_on_off = 22,
    native_click_ad_on_off = 23,
    native_click_capping = 24,
    first_click_native_after_inter = 25,
    mrec_collap_ad_on_off = 26,
    mrec_collap_life_time = 27,
    mrec_collap_start_level = 28,
    adverty_ad_on_off = 29,
};

constexpr int kRCParameterKeyCount = 30;

// The type the game reads a parameter as; None for a key nothing reads.
enum class RCReadType { None = 0, Bool = 1, Int = 2, Text = 3 };

const std::string& RCParameterKeyName(RCParameterKey key);
std::optional<RCParameterKey> RCParameterKeyFromName(std::string_view name);
RCReadType RCParameterKeyReadType(RCParameterKey key);

}  // namespace Zelk::Service

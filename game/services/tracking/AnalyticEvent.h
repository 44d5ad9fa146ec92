#pragma once

namespace Zelk::Service {

// The analytics ad events by name; the trackers spell the names themselves.
enum class AnalyticEvent {
    ad_inter_display = 0,
    ad_inter_loaded = 1,
    ad_inter_load_failed = 2,
    ad_inter_available = 3,
    ad_reward_display = 4,
    ad_reward_loaded = 5,
    ad_reward_load_failed = 6,
    ad_reward_available = 7,
    ad_aoa_display = 8,
    ad_aoa_loaded = 9,
    ad_aoa_load_failed = 10,
    ad_aoa_available = 11,
    ad_banner_display = 12,
    ad_banner_loaded = 13,
    ad_banner_load_failed = 14,
    ad_mrec_display = 15,
    ad_mrec_loaded = 16,
    ad_mrec_load_failed = 17,
    ad_native_display = 18,
    ad_impression = 19,
};

}  // namespace Zelk::Service

/*
 * Ties each remote parameter key to its name and to the type the game reads it as, in one static
 * table. A key's enum value is its row index, so the two lookups by key are a bounds check and an
 * array access, while the lookup by name walks the rows. The asset loader relies on these lookups
 * to validate its entries, and the parameter class uses the read type for a stricter check of its
 * text.
 */
#include "game/services/remoteconfig/RCParameterKey.h"

#include <array>

namespace Zelk::Service {
namespace {

struct KeyInfo {
    std::string name;
    RCReadType readType;
};

const std::array<KeyInfo, kRCParameterKeyCount>& Table() {
    // Rows must follow the enum's order: inter_ad_capping_time is 8 and sits in row 8. A row left
    // out would still compile, shifting the later keys and leaving an empty name at the end.
    static const std::array<KeyInfo, kRCParameterKeyCount> table{{
        {"open_ad_on_off", RCReadType::Bool},
        {"inter_ad_on_off", RCReadType::Bool},
        {"mrec_ad_on_off", RCReadType::Bool},
        {"native_ad_on_off", RCReadType::Bool},
        {"rate_on_off", RCReadType::Bool},
        {"open_ad_id", RCReadType::Text},
        {"native_ad_id", RCReadType::Text},
        {"intertitial_ad_id", RCReadType::Text},
        {"inter_ad_capping_time", RCReadType::Int},
        {"native_interstitial_capping_time", RCReadType::Int},
        {"native_interstitial_on_off", RCReadType::Bool},
        {"reward_ad_id", RCReadType::Text},
        {"native_interstitial_ad_id", RCReadType::Text},
        {"open_ad_startup_on_off", RCReadType::Bool},
        {"open_ad_resume_on_off", RCReadType::Bool},
        {"open_ad_startup_count", RCReadType::Int},
        {"intertitial_image_ad_id", RCReadType::Text},
        {"inter_image_ad_count", RCReadType::Int},
        {"inter_new_char_start_level", RCReadType::Int},
        {"inter_new_char_on_off", RCReadType::Bool},
        {"inter_end_game_start_level", RCReadType::Int},
        {"inter_close_popup_start_level", RCReadType::Int},
        {"inter_close_popup_on_off", RCReadType::Bool},
        {"native_click_ad_on_off", RCReadType::Bool},
        {"native_click_capping", RCReadType::Int},
        {"first_click_native_after_inter", RCReadType::Int},
        {"mrec_collap_ad_on_off", RCReadType::Bool},
        {"mrec_collap_life_time", RCReadType::Int},
        {"mrec_collap_start_level", RCReadType::Int},
        {"adverty_ad_on_off", RCReadType::None},
    }};
    return table;
}

}  // namespace

const std::string& RCParameterKeyName(RCParameterKey key) {
    static const std::string unknown;
    // A negative value turns into a huge size_t, so one comparison rejects both ends of the range.
    auto index = static_cast<size_t>(key);
    return index < Table().size() ? Table()[index].name : unknown;
}

std::optional<RCParameterKey> RCParameterKeyFromName(std::string_view name) {
    for (size_t i = 0; i < Table().size(); ++i)
        if (Table()[i].name == name) return static_cast<RCParameterKey>(i);
    return std::nullopt;
}

RCReadType RCParameterKeyReadType(RCParameterKey key) {
    auto index = static_cast<size_t>(key);
    return index < Table().size() ? Table()[index].readType : RCReadType::None;
}

}  // namespace Zelk::Service

/*
 * Derives the text fields of a revenue report from the ad network's response, giving an empty text
 * for missing data so that a report can still be sent.
 */
#include "game/services/tracking/AdRevenueFields.h"

#include <algorithm>
#include <cctype>

namespace Zelk::Service {

std::string AdRevenueFields::AdSourceOf(const sdk::adnetwork::ResponseInfo* info) {
    if (!info || !info->LoadedAdapterResponseInfo) return "";
    return info->LoadedAdapterResponseInfo->AdSourceInstanceName.value_or("");
}

std::string AdRevenueFields::MediationGroupOf(const sdk::adnetwork::ResponseInfo* info) {
    if (!info) return "";
    auto it = info->ResponseExtras.find("mediation_group_name");
    return it == info->ResponseExtras.end() ? "" : it->second;
}

std::string AdRevenueFields::FormatNameOf(IaaFormatType format) {
    std::string name = IaaFormatTypeName(format);
    // The lambda takes unsigned char because std::tolower is undefined for negative char values.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

}  // namespace Zelk::Service

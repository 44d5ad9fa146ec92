/*
 * Turns the daily boss record into JSON text and back. Reading is strict: the first field that is
 * missing, of the wrong type or out of range ends it with a reason and no record, so a caller gets
 * a complete record or none. Only the date may be absent.
 */
#include "game/battle/BossSaveData.h"

#include "engine/core/AssetFiles.h"

using engine::Json;

std::string BossSaveData::ToJson() const {
    Json record = Json::object();
    record["LastestDaySave"] = LastestDaySave;
    Json flags = Json::array();
    for (bool flag : HasAttackBossToday) flags.push_back(flag);
    record["HasAttackBossToday"] = std::move(flags);
    record["LastestDateSave"] = LastestDateSave;
    return record.dump();
}

std::optional<BossSaveData> BossSaveData::FromJson(std::string_view text, std::string* problem) {
    auto refuse = [problem](const char* why) -> std::optional<BossSaveData> {
        if (problem) *problem = why;
        return std::nullopt;
    };
    // The false turns exceptions off: a syntax error comes back as a discarded value, tested next.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) return refuse("not valid JSON");
    if (!root.is_object()) return refuse("not a record");

    BossSaveData data;
    auto day = root.find("LastestDaySave");
    if (day == root.end() || !day->is_number_integer()) return refuse("LastestDaySave is not an integer");
    // Kept wide until the range test. Cut to 32 bits first, 4294967297 would pass as day 1.
    const auto dayValue = day->get<long long>();
    if (dayValue != -1 && (dayValue < 1 || dayValue > 366))
        return refuse("LastestDaySave is not a day of the year");
    data.LastestDaySave = static_cast<int>(dayValue);

    auto flags = root.find("HasAttackBossToday");
    if (flags == root.end() || !flags->is_array() || flags->size() != kBossCount)
        return refuse("HasAttackBossToday is not a list of 6 flags");
    for (size_t i = 0; i < kBossCount; ++i) {
        if (!(*flags)[i].is_boolean())
            return refuse("HasAttackBossToday holds something other than true or false");
        data.HasAttackBossToday[i] = (*flags)[i].get<bool>();
    }

    auto date = root.find("LastestDateSave");
    // A record without a date is still accepted, and its date stays empty.
    if (date != root.end()) {
        if (!date->is_string()) return refuse("LastestDateSave is not a text");
        data.LastestDateSave = date->get<std::string>();
    }
    return data;
}

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The daily boss record: which of the six bosses were fought on the day it was last reset.
struct BossSaveData {
    static constexpr int kBossCount = 6;

    // Day of the year (1..366) of the last reset; -1 in a new record.
    int LastestDaySave = -1;
    std::array<bool, kBossCount> HasAttackBossToday{};
    // The full local date of the last reset as "yyyyMMdd", written after the two fields above so older
    // readers still find theirs. The day of the year alone would take the same day a year later for
    // today. Empty in records written before it existed.
    std::string LastestDateSave;

    // {"LastestDaySave":45,"HasAttackBossToday":[true,false,...],"LastestDateSave":"20260214"}
    std::string ToJson() const;
    // None when the text is not such a record; `problem` then says why.
    static std::optional<BossSaveData> FromJson(std::string_view text, std::string* problem = nullptr);
};

/*
 * Converts fighter kinds to and from names and numbers through one table, and refuses whatever
 * lies outside it.
 */
#include "game/battle/CharacterID.h"

#include <array>

namespace {

// The position is the enum value: R3 is 13, so entry 13 must be "R3". A misplaced entry would give
// a kind the family and level of another.
constexpr std::array<std::string_view, kCharacterIDCount> kNames = {
    "None", "M1", "M2", "M3", "M4",  "M5", "M6", "M7", "M8", "M9", "M10", "R1", "R2", "R3", "R4",  "R5",
    "R6",   "R7", "R8", "R9", "R10", "B1", "B2", "B3", "B4", "B5", "B6",  "B7", "B8", "B9", "B10",
};

}  // namespace

std::string_view ToString(CharacterID id) {
    const int value = static_cast<int>(id);
    if (value < 0 || value >= kCharacterIDCount) return {};
    return kNames[static_cast<size_t>(value)];
}

std::optional<CharacterID> CharacterIDFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<CharacterID>(i);
    return std::nullopt;
}

std::optional<CharacterID> CharacterIDFromInt(int value) {
    if (value < 0 || value >= kCharacterIDCount) return std::nullopt;
    return static_cast<CharacterID>(value);
}

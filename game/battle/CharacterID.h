#pragma once

#include <optional>
#include <string_view>

// The kinds of fighter. A kind's family and level are read from its name, and the saved board stores
// these numbers, so neither the names nor the values may ever change.
enum class CharacterID : int {
    None = 0,
    M1 = 1,
    M2,
    M3,
    M4,
    M5,
    M6,
    M7,
    M8,
    M9,
    M10,
    R1 = 11,
    R2,
    R3,
    R4,
    R5,
    R6,
    R7,
    R8,
    R9,
    R10,
    B1 = 21,
    B2,
    B3,
    B4,
    B5,
    B6,
    B7,
    B8,
    B9,
    B10,
};

// Every value of the enumeration, None included.
constexpr int kCharacterIDCount = 31;

// The value's name ("M3", "None"); empty for a number outside the enumeration.
std::string_view ToString(CharacterID id);
// The kind with exactly that name; none for any other text.
std::optional<CharacterID> CharacterIDFromName(std::string_view name);
// The kind with that number; none outside 0..30.
std::optional<CharacterID> CharacterIDFromInt(int value);

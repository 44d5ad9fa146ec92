/*
 * Reads a fighter kind's family from the first letter of its name and its level from the number
 * behind it, so the names are the one source for both. NextID goes the other way: it builds the
 * name one level up and looks that name up.
 */
#include "game/battle/BattleExtensions.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

namespace {

// The decimal number after the family letter; none when there is no such number.
std::optional<int> LevelNumber(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    int number = 0;
    const char* first = name.data() + 1;
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, number);
    // The number must run to the end of the name. "None" fails at the 'o', so it has no level and
    // Index gives -1.
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

bool NameStartsWith(CharacterID id, char letter) {
    const std::string_view name = ToString(id);
    return !name.empty() && name.front() == letter;
}

}  // namespace

bool BattleExtensions::IsRange(CharacterID id) {
    return NameStartsWith(id, 'R');
}

bool BattleExtensions::IsMelee(CharacterID id) {
    return NameStartsWith(id, 'M') || NameStartsWith(id, 'B');
}

bool BattleExtensions::IsBoss(CharacterID id) {
    return NameStartsWith(id, 'B');
}

int BattleExtensions::Index(CharacterID id) {
    const std::optional<int> number = LevelNumber(ToString(id));
    return number ? *number - 1 : -1;
}

CharacterID BattleExtensions::NextID(CharacterID id) {
    const std::string_view name = ToString(id);
    const std::optional<int> number = LevelNumber(name);
    if (!number) return CharacterID::M1;
    char next[16];
    // R3 gives "R4", which is found; M10 gives "M11", which no kind bears, so the lookup falls
    // back to M1.
    std::snprintf(next, sizeof next, "%c%d", name.front(), *number + 1);
    return CharacterIDFromName(next).value_or(CharacterID::M1);
}

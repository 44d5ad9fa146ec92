#include "game/battle/UnitLook.h"

#include <string>

#include "game/battle/BattleExtensions.h"

engine::Color UnitLook::FamilyColor(CharacterID id, bool isPlayer) {
    if (BattleExtensions::IsBoss(id)) return {0.62f, 0.32f, 0.86f, 1.0f};
    if (BattleExtensions::IsRange(id))
        return isPlayer ? engine::Color{0.2f, 0.78f, 0.85f, 1.0f} : engine::Color{0.98f, 0.6f, 0.2f, 1.0f};
    if (BattleExtensions::IsMelee(id))
        return isPlayer ? engine::Color{0.25f, 0.5f, 0.95f, 1.0f} : engine::Color{0.85f, 0.28f, 0.35f, 1.0f};
    return {0.7f, 0.7f, 0.7f, 1.0f};
}

void UnitLook::Show(CharacterID id, bool isPlayer) {
    if (_body) _body->SetColor(FamilyColor(id, isPlayer));
    if (_label) _label->SetText(std::string(ToString(id)));
}

#pragma once

#include <memory>

#include "engine/core/ObjectTemplate.h"
#include "engine/math/Vector2.h"

// The card template of the fighter collection: background, the fighter's portrait, and its health
// and attack, each number with its holder.
class CharacterCardTemplate {
public:
    static constexpr const char* kName = "Prefabs/CharacterCard";
    static constexpr const char* kSpriteOpen = "card_open";
    static constexpr const char* kSpriteLocked = "tile_locked";
    static constexpr engine::Vector2 kSize{220, 300};

    static std::shared_ptr<const engine::ObjectTemplate> Make();
};

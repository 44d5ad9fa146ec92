#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/VectorSprite.h"
#include "game/battle/CharacterID.h"

// What a fighter of one kind looks like in the world, as parts of a flat picture facing right with
// its feet at the origin, in world units. The family picks the outfit and weapon (melee: a sword
// fighter, growing a shield, plume, horns and crown; ranged: an archer with a bow and quiver), the
// level the size, the metal of the gear and the headgear, the side the colours and stance (the
// player's side stands upright in blue and teal; the enemy are green-skinned, red and orange, and
// hunch forward; bosses are large and purple). Each part hangs on a bone that the poses move.
struct FighterDesign {
    enum class Bone { Body = 0, Head, FrontArm, BackArm, FrontLeg, BackLeg };

    std::vector<engine::SpritePart> parts;
    std::vector<Bone> bones;  // one per part
    // Where each bone turns, in the picture's units.
    engine::Vector2 hip;
    engine::Vector2 neck;
    engine::Vector2 frontShoulder;
    engine::Vector2 backShoulder;
    // Top of the headgear, where the health bar and the level badge go.
    float height = 0;
    // Forward lean at rest, degrees (negative leans toward where it faces).
    float stance = 0;
    float scale = 1;
    bool isRanged = false;
    bool isPlayer = true;
    int level = 0;
    // The arrow on the string, shown while a ranged fighter draws; -1 for melee.
    int arrowPart = -1;

    static FighterDesign For(CharacterID id, bool isPlayer);
    // The colour of the side and family; the level badge takes it.
    static engine::Color FamilyColor(CharacterID id, bool isPlayer);
};

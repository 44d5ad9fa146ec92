/*
 * Builds the flat picture of one fighter from its kind and side. The kind gives a level from 1 to
 * 10, and family, level and side then choose colours, gear and sizes. Parts are laid down roughly
 * from the back of the figure to its front, through a builder that pairs each part with its bone.
 * The code notes how high the headgear reaches as it goes, and a last pass scales parts, pivots
 * and height together. Until that pass, lengths and positions are written in unscaled units.
 */
#include "game/battle/FighterDesign.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/battle/BattleExtensions.h"

using engine::Color;
using engine::SpritePart;
using engine::SpritePartShape;
using engine::Vector2;
using Bone = FighterDesign::Bone;

namespace {

constexpr Color kSkin{1.0f, 0.8f, 0.64f, 1};
constexpr Color kGoblinSkin{0.55f, 0.78f, 0.32f, 1};
constexpr Color kBossSkin{0.62f, 0.5f, 0.78f, 1};
constexpr Color kEye{0.12f, 0.12f, 0.2f, 1};
constexpr Color kEnemyEye{0.95f, 0.2f, 0.15f, 1};
constexpr Color kHair{0.36f, 0.22f, 0.12f, 1};
constexpr Color kWood{0.62f, 0.4f, 0.2f, 1};
constexpr Color kLeather{0.5f, 0.32f, 0.18f, 1};
constexpr Color kString{0.96f, 0.94f, 0.86f, 1};
constexpr Color kGold{1.0f, 0.8f, 0.22f, 1};

// The metal of the gear by level: wood, bronze, iron, steel, gold, then gold with a glowing blade.
Color Metal(int level) {
    if (level <= 1) return kWood;
    if (level == 2) return {0.8f, 0.52f, 0.26f, 1};
    if (level <= 4) return {0.62f, 0.66f, 0.72f, 1};
    if (level <= 6) return {0.84f, 0.9f, 0.98f, 1};
    return kGold;
}

// Colour of sword blades and of the ornament on the strongest bows. Level 8 still shows the gold
// of Metal; from level 9 the pale blue replaces it.
Color Edge(int level) {
    return level >= 9 ? Color{0.55f, 0.97f, 1.0f, 1} : Metal(level);
}

constexpr float kDeg = 3.14159265f / 180.0f;

// Rotates counterclockwise for positive degrees, so an upright vector turned by a negative angle
// leans right, the way the figure faces: {0, 1} at -24 becomes about {0.41, 0.91}.
Vector2 Turn(Vector2 v, float degrees) {
    const float c = std::cos(degrees * kDeg), s = std::sin(degrees * kDeg);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Scales the colour channels and leaves alpha alone; a k of 0 gives black and 1 changes nothing.
Color Darker(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
// Moves each channel the fraction t of its way to white: 0.5 with t = 0.45 becomes 0.725. Alpha
// stays as it was.
Color Lighter(Color c, float t) {
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

// Appends to a design it only refers to, so that design must outlive it. Both lists grow together
// in Add, which keeps bones[i] the bone of parts[i]; pushing to one list elsewhere would break the
// pairing.
class Builder {
public:
    explicit Builder(FighterDesign& design) : d_(design) {}

    // The returned reference points into the parts vector and holds only until the next Add, which
    // may move the storage. Change the part at once, or keep its index instead.
    SpritePart& Add(Bone bone, SpritePartShape shape, Vector2 center, Vector2 size, Color color,
                    float rotation = 0, float roundness = 0) {
        SpritePart part;
        part.shape = shape;
        part.center = center;
        part.size = size;
        part.color = color;
        part.rotation = rotation;
        part.roundness = roundness;
        d_.parts.push_back(std::move(part));
        d_.bones.push_back(bone);
        return d_.parts.back();
    }
    SpritePart& Ellipse(Bone bone, Vector2 center, Vector2 size, Color color, float rotation = 0) {
        return Add(bone, SpritePartShape::Ellipse, center, size, color, rotation);
    }
    SpritePart& Box(Bone bone, Vector2 center, Vector2 size, Color color, float rotation = 0,
                    float roundness = 0.5f) {
        return Add(bone, SpritePartShape::Box, center, size, color, rotation, roundness);
    }
    // Points are offsets from the center. There is no rotation argument here, so a tilted polygon
    // needs its points turned before they are passed in.
    SpritePart& Polygon(Bone bone, Vector2 center, std::vector<Vector2> points, Color color) {
        SpritePart& part = Add(bone, SpritePartShape::Polygon, center, {1, 1}, color);
        part.points = std::move(points);
        return part;
    }

private:
    FighterDesign& d_;
};

}  // namespace

// The boss test comes first, so a boss gets the same purple on either side whatever the other two
// tests say. A kind that fits no family is grey.
Color FighterDesign::FamilyColor(CharacterID id, bool isPlayer) {
    if (BattleExtensions::IsBoss(id)) return {0.62f, 0.32f, 0.86f, 1.0f};
    if (BattleExtensions::IsRange(id))
        return isPlayer ? Color{0.2f, 0.74f, 0.62f, 1.0f} : Color{0.98f, 0.56f, 0.18f, 1.0f};
    if (BattleExtensions::IsMelee(id))
        return isPlayer ? Color{0.25f, 0.5f, 0.95f, 1.0f} : Color{0.86f, 0.24f, 0.3f, 1.0f};
    return {0.7f, 0.7f, 0.7f, 1.0f};
}

FighterDesign FighterDesign::For(CharacterID id, bool isPlayer) {
    FighterDesign d;
    const bool boss = BattleExtensions::IsBoss(id);
    d.isRanged = BattleExtensions::IsRange(id);
    d.isPlayer = isPlayer;
    // Index 0 gives level 1 and index 9 gives level 10. The clamp keeps kinds outside that range
    // drawable, since the sizes and gear below are computed from the level.
    d.level = std::clamp(BattleExtensions::Index(id) + 1, 1, 10);
    const int lv = d.level;
    d.stance = isPlayer ? 0.0f : -9.0f;

    const Color cloth = FamilyColor(id, isPlayer);
    const Color clothDark = Darker(cloth, 0.7f);
    const Color skin = boss ? kBossSkin : (isPlayer ? kSkin : kGoblinSkin);
    const Color eye = isPlayer ? kEye : kEnemyEye;
    const Color metal = Metal(lv);
    const Color trim = lv >= 7 ? kGold : Lighter(cloth, 0.45f);

    // Pivots are in the same unscaled units as the parts and must follow them through the scaling
    // at the end, or limbs would turn about points off the body.
    d.hip = {0, 0.36f};
    d.neck = {0, 0.8f};
    d.frontShoulder = {0.13f, 0.74f};
    d.backShoulder = {-0.15f, 0.74f};
    Builder b(d);

    // A glow behind the strongest kinds.
    if (lv >= 9 || boss) {
        SpritePart& aura = b.Ellipse(Bone::Body, {0, 0.7f}, {1.15f, 1.6f}, Color{1.0f, 0.9f, 0.4f, 0.3f});
        aura.outlined = false;
        // Set after the gold, so a boss gets a purple glow even at level 9 or 10.
        if (boss) aura.color = Color{0.8f, 0.4f, 1.0f, 0.3f};
    }
    // A cape from the shoulders.
    if (lv >= 5 || boss) {
        // Bosses wear a cape at any level; it is a dark shade of their cloth unless the level
        // reaches 8, where it turns red.
        const Color cape = lv >= 8 ? Color{0.85f, 0.14f, 0.2f, 1} : Darker(cloth, 0.55f);
        b.Polygon(Bone::Body, {-0.12f, 0.5f},
                  {{0.18f, 0.28f}, {-0.2f, 0.26f}, {-0.3f, -0.38f}, {0.16f, -0.3f}}, cape);
    }

    // The back arm and what it holds: a quiver on the back, a shield or the bow.
    if (d.isRanged && lv >= 3) {
        b.Box(Bone::Body, {-0.22f, 0.66f}, {0.14f, 0.42f}, kLeather, 18, 0.4f);
        for (float dx : {-0.05f, 0.04f})
            b.Polygon(Bone::Body, {-0.29f + dx, 0.92f}, {{0, 0.07f}, {-0.04f, -0.04f}, {0.04f, -0.04f}},
                      lv >= 7 ? kGold : Color{0.95f, 0.95f, 0.95f, 1});
    }
    // This arm is added before the body and the front arm after it, so the list order matches the
    // depth of the figure. Keep that order when adding gear.
    b.Box(Bone::BackArm, {-0.15f, 0.6f}, {0.12f, 0.3f}, clothDark);
    b.Ellipse(Bone::BackArm, {-0.15f, 0.45f}, {0.13f, 0.13f}, skin);
    if (!d.isRanged && (lv >= 4 || boss)) {
        // From level 7 the shield's face is gold. A boss carries a shield below level 4 too, so
        // its face can then be wood or bronze.
        const Color face = lv >= 7 ? kGold : metal;
        b.Ellipse(Bone::BackArm, {-0.19f, 0.55f}, {0.3f, 0.38f}, Darker(cloth, 0.8f));
        b.Ellipse(Bone::BackArm, {-0.19f, 0.55f}, {0.18f, 0.24f}, face).outlined = false;
    }

    // Legs, body, belt.
    b.Box(Bone::BackLeg, {-0.08f, 0.19f}, {0.15f, 0.38f}, Darker(clothDark, 0.8f));
    // Centers and sizes are full extents: this body reaches from 0.35 to 0.81, which puts the hip
    // at 0.36 and the neck at 0.8 just inside it.
    b.Box(Bone::Body, {0, 0.58f}, {0.5f, 0.46f}, cloth, 0, 0.55f);
    if (!d.isRanged && lv >= 3) {
        // A breastplate of the level's metal.
        b.Box(Bone::Body, {0.03f, 0.62f}, {0.34f, 0.28f}, Lighter(metal, 0.1f), 0, 0.6f).outlined = false;
    }
    b.Box(Bone::FrontLeg, {0.09f, 0.19f}, {0.15f, 0.38f}, Darker(clothDark, 0.9f));
    b.Box(Bone::Body, {0, 0.4f}, {0.5f, 0.07f}, lv >= 2 ? trim : kLeather, 0, 0).outlined = false;
    if (lv >= 5 || boss)
        for (float x : {-0.19f, 0.19f}) b.Ellipse(Bone::Body, {x, 0.78f}, {0.2f, 0.14f}, trim);

    // Head, eyes, headgear.
    b.Ellipse(Bone::Head, {0.02f, 1.02f}, {0.46f, 0.44f}, skin);
    if (!isPlayer && !boss) {
        // Pointed ears: the enemy reads at a glance.
        b.Polygon(Bone::Head, {-0.2f, 1.06f}, {{0.06f, 0.05f}, {-0.14f, 0.1f}, {0.06f, -0.06f}}, skin);
    }
    for (float x : {0.09f, 0.19f}) {
        SpritePart& e = b.Ellipse(Bone::Head, {x, 1.03f}, {0.06f, 0.09f}, eye);
        e.outlined = false;
    }
    if (!isPlayer) {
        // A frown over the eyes.
        b.Box(Bone::Head, {0.14f, 1.1f}, {0.2f, 0.03f}, Darker(skin, 0.5f), -12, 0).outlined = false;
    }
    // The top of the bare head, 1.02 plus half of 0.44. Headgear that stands higher must raise
    // this value, because the fighter's height is taken from it.
    float top = 1.24f;
    // Headgear asks about the boss first, while the weapon further down asks about the ranged
    // family first.
    if (boss) {
        for (float x : {-0.14f, 0.16f})
            b.Polygon(Bone::Head, {x, 1.26f},
                      {{-0.06f, -0.06f}, {0.06f, -0.06f}, {x < 0 ? -0.06f : 0.08f, 0.16f}},
                      Color{0.96f, 0.92f, 0.82f, 1});
        top = 1.42f;
    } else if (!d.isRanged) {
        if (lv == 1) {
            b.Ellipse(Bone::Head, {-0.03f, 1.17f}, {0.44f, 0.2f}, kHair);
        } else if (lv == 2) {
            b.Ellipse(Bone::Head, {-0.03f, 1.17f}, {0.44f, 0.2f}, kHair);
            b.Box(Bone::Head, {0.02f, 1.12f}, {0.48f, 0.07f}, Color{0.9f, 0.2f, 0.2f, 1}, 0, 0.3f);
        } else {
            // A helmet of the level's metal; a plume, then horns, then a crown on it.
            b.Polygon(Bone::Head, {0.01f, 1.1f},
                      {{0.26f, -0.02f}, {0.2f, 0.14f}, {0.0f, 0.2f}, {-0.2f, 0.14f}, {-0.26f, -0.02f}},
                      metal);
            b.Box(Bone::Head, {0.02f, 1.08f}, {0.54f, 0.06f}, Darker(metal, 0.75f), 0, 0.5f);
            top = 1.3f;
            // The plume belongs to levels 5 and 6 alone; from level 7 horns take its place.
            if (lv >= 5 && lv <= 6) {
                b.Ellipse(Bone::Head, {-0.06f, 1.36f}, {0.3f, 0.16f}, Color{0.9f, 0.2f, 0.22f, 1}, 20);
                top = 1.44f;
            }
            // The horns stay under the crown, so a level 9 melee fighter passes through both
            // blocks and top goes from 1.3 to 1.42 to 1.52.
            if (lv >= 7) {
                for (float x : {-0.2f, 0.22f})
                    b.Polygon(Bone::Head, {x, 1.24f},
                              {{-0.05f, -0.05f}, {0.05f, -0.05f}, {x < 0 ? -0.08f : 0.09f, 0.16f}},
                              Color{0.98f, 0.95f, 0.85f, 1});
                top = 1.42f;
            }
            if (lv >= 9) {
                b.Polygon(Bone::Head, {0.01f, 1.36f},
                          {{-0.16f, -0.07f}, {0.16f, -0.07f}, {0.17f, 0.1f}, {0.0f, 0.16f}, {-0.17f, 0.1f}},
                          kGold);
                b.Ellipse(Bone::Head, {0.01f, 1.38f}, {0.07f, 0.07f}, Color{0.9f, 0.15f, 0.3f, 1}).outlined =
                    false;
                top = 1.52f;
            }
        }
    } else {
        // A hood, then a feathered cap, then a winged helm, then a crown.
        if (lv <= 2) {
            // The hood is the cloth colour darkened, more strongly at level 1 than at level 2,
            // which tells the two apart.
            b.Polygon(Bone::Head, {-0.02f, 1.1f},
                      {{0.24f, 0.04f}, {0.12f, 0.2f}, {-0.08f, 0.24f}, {-0.3f, 0.02f}, {-0.22f, -0.2f}},
                      Darker(cloth, lv == 1 ? 0.65f : 0.85f));
            top = 1.34f;
        } else if (lv <= 5) {
            b.Ellipse(Bone::Head, {0.0f, 1.19f}, {0.5f, 0.18f}, Darker(cloth, 0.8f));
            b.Polygon(Bone::Head, {-0.14f, 1.32f}, {{0.04f, -0.1f}, {0.0f, 0.18f}, {-0.1f, -0.06f}},
                      lv >= 4 ? Color{0.95f, 0.3f, 0.3f, 1} : Color{1.0f, 1.0f, 1.0f, 1});
            top = 1.48f;
        } else {
            b.Polygon(Bone::Head, {0.01f, 1.1f},
                      {{0.26f, -0.02f}, {0.2f, 0.14f}, {0.0f, 0.2f}, {-0.2f, 0.14f}, {-0.26f, -0.02f}},
                      metal);
            b.Polygon(Bone::Head, {-0.22f, 1.26f}, {{0.08f, -0.1f}, {-0.12f, 0.22f}, {-0.04f, -0.12f}},
                      Color{1.0f, 1.0f, 1.0f, 1});
            top = 1.48f;
            // The crown goes on top of the winged helm instead of replacing it, and lifts top from
            // 1.48 to 1.52.
            if (lv >= 9) {
                b.Polygon(Bone::Head, {0.01f, 1.36f},
                          {{-0.16f, -0.07f}, {0.16f, -0.07f}, {0.17f, 0.1f}, {0.0f, 0.16f}, {-0.17f, 0.1f}},
                          kGold);
                top = 1.52f;
            }
        }
    }

    // The front arm with the weapon.
    if (d.isRanged) {
        // The bow held out in front: two limbs round a grip, the string, and an arrow while drawing.
        const float span = 0.36f + 0.03f * static_cast<float>(lv);
        // The bow's parts are placed in fractions of span, which runs from 0.39 at level 1 to 0.66
        // at level 10, so string and limbs keep their fit as the bow grows.
        const Color wood = lv >= 7 ? kGold : (lv >= 4 ? Darker(kWood, 0.7f) : kWood);
        const Vector2 grip{0.3f, 0.6f};
        b.Box(Bone::FrontArm, {0.215f, 0.67f}, {0.12f, 0.24f}, clothDark, 50);
        SpritePart& arrow = b.Box(Bone::FrontArm, grip + Vector2{-0.12f, 0}, {0.03f, 0.34f}, kString, 90, 0);
        // Hidden until the fighter draws. This must happen before the next Add, after which the
        // reference may dangle.
        arrow.visible = false;
        // Taken right after the arrow was added, so the last index is the arrow's. Later parts go
        // behind it in the list and leave the index valid.
        d.arrowPart = static_cast<int>(d.parts.size()) - 1;
        b.Box(Bone::FrontArm, grip + Vector2{-0.19f * span, 0}, {0.02f, span * 1.7f}, kString, 0, 0)
            .outlined = false;
        // The limbs' tips bend back toward the archer, the belly toward the target.
        b.Box(Bone::FrontArm, grip + Vector2{0.0f, span * 0.45f}, {0.07f, span}, wood, 28, 0.6f);
        b.Box(Bone::FrontArm, grip + Vector2{0.0f, -span * 0.45f}, {0.07f, span}, wood, -28, 0.6f);
        b.Box(Bone::FrontArm, grip + Vector2{0.03f, 0}, {0.08f, 0.14f}, Darker(wood, 0.75f), 0, 0.5f);
        if (lv >= 9) b.Ellipse(Bone::FrontArm, grip + Vector2{0.05f, 0}, {0.12f, 0.12f}, Edge(lv));
        // The hand comes after the bow parts, so it follows the grip it closes round in the list.
        b.Ellipse(Bone::FrontArm, grip, {0.13f, 0.13f}, skin);
    } else {
        b.Box(Bone::FrontArm, {0.13f, 0.6f}, {0.12f, 0.3f}, clothDark);
        // A club, then a sword whose blade grows, then a great blade that glows.
        const float length = boss ? 0.9f : 0.36f + 0.05f * static_cast<float>(lv);
        // Length grows from 0.41 at level 1 to 0.86 at level 10, just short of the boss's 0.9;
        // width steps up once, at level 7.
        const float width = boss ? 0.2f : (lv >= 7 ? 0.12f : 0.08f);
        const Vector2 hand{0.17f, 0.46f};
        // The weapon leans forward, ahead of the face.
        constexpr float kTilt = -24;
        // The point at a given distance from the hand along the tilted weapon, the same as turning
        // {0, distance} by kTilt. For level 2, with a length of 0.46, the blade's center lies 0.27
        // out, at about {0.28, 0.71}.
        auto along = [&](float distance) {
            return hand + Vector2{std::sin(-kTilt * kDeg) * distance, std::cos(kTilt * kDeg) * distance};
        };
        // The club is a box and takes the tilt as its rotation. The blade is a polygon, so its
        // points are turned one by one instead.
        if (lv == 1 || boss) {
            b.Box(Bone::FrontArm, along(length * 0.5f), {width * 1.6f, length}, kWood, kTilt, 0.8f);
        } else {
            std::vector<Vector2> blade{{-width * 0.5f, -length * 0.5f},
                                       {width * 0.5f, -length * 0.5f},
                                       {width * 0.5f, length * 0.4f},
                                       {0, length * 0.5f + width * 0.4f},
                                       {-width * 0.5f, length * 0.4f}};
            for (Vector2& p : blade) p = Turn(p, kTilt);
            // The blade starts 0.04 beyond the hand, and the guard added next at 0.05 covers the
            // joint.
            b.Polygon(Bone::FrontArm, along(0.04f + length * 0.5f), std::move(blade), Edge(lv));
            b.Box(Bone::FrontArm, along(0.05f), {0.2f + 0.01f * static_cast<float>(lv), 0.05f},
                  lv >= 5 ? kGold : kLeather, kTilt, 0.5f);
        }
        b.Ellipse(Bone::FrontArm, hand, {0.13f, 0.13f}, skin);
    }

    // Each level adds 5 % of the base: an ordinary fighter goes from 0.88 at level 1 to 1.276 at
    // level 10.
    d.scale = (boss ? 1.4f : 0.88f) * (1.0f + 0.05f * static_cast<float>(lv - 1));
    // Scales lengths and positions once; rotation and roundness stay unchanged. A level 1 melee
    // fighter ends up 1.24 * 0.88, about 1.09 units high. Any new position or length added to the
    // design needs scaling here too.
    for (SpritePart& part : d.parts) {
        part.center = part.center * d.scale;
        part.size = part.size * d.scale;
        for (Vector2& p : part.points) p = p * d.scale;
    }
    d.hip = d.hip * d.scale;
    d.neck = d.neck * d.scale;
    d.frontShoulder = d.frontShoulder * d.scale;
    d.backShoulder = d.backShoulder * d.scale;
    d.height = top * d.scale;
    return d;
}

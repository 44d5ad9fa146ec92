/*
 * Poses a flat figure by moving its parts. Show hands the design's parts to the sprite and keeps
 * their original centre, rotation and colour in _rest. Pose starts from _rest on every call, turns
 * the animator's state and progress into an angle and offset per bone, and writes the result to
 * the parts, so no error builds up between frames. LateUpdate runs down the hit flash and poses
 * again.
 */
#include "game/battle/UnitLook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

using engine::Color;
using engine::SpritePart;
using engine::Vector2;
using Bone = FighterDesign::Bone;

namespace {

constexpr float kTau = 2 * engine::Mathf::PI;
constexpr Color kBadgeRing{1.0f, 1.0f, 1.0f, 1};
constexpr Color kDeadTint{0.55f, 0.55f, 0.6f, 1};

// A turn by a fixed angle, its sine and cosine found once for every part it moves.
struct Turn {
    explicit Turn(float degrees)
        : c(std::cos(degrees * engine::Mathf::Deg2Rad)), s(std::sin(degrees * engine::Mathf::Deg2Rad)) {}
    // Turns v about the origin: at 90 degrees (1, 0) becomes (0, 1). For another pivot the caller
    // subtracts it first and adds it back.
    Vector2 operator()(Vector2 v) const { return {v.x * c - v.y * s, v.x * s + v.y * c}; }
    float c;
    float s;
};

// Eases in and out: 0.25 gives about 0.156 and 0.5 gives 0.5. Input past 1 stays at 1, so callers
// may pass ratios that overrun.
float Smooth(float t) {
    t = engine::Mathf::Clamp01(t);
    return t * t * (3 - 2 * t);
}

// The alpha stays that of a, so a tint does not change how transparent a part is.
Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

}  // namespace

void UnitLook::Show(CharacterID id, bool isPlayer) {
    _design = FighterDesign::For(id, isPlayer);
    _rest.clear();
    // Kept in the order of the parts, because Pose pairs _rest, the design's bones and the parts
    // by index.
    for (const SpritePart& part : _design.parts) _rest.push_back({part.center, part.rotation, part.color});
    if (engine::VectorSprite* figure = _figure.Get()) {
        figure->SetParts(_design.parts);
        figure->SetOutlineWidth(0.035f * _design.scale);
        figure->SetShadowRadius(0.3f * _design.scale);
        figure->SetRotation(0);
    }
    if (engine::VectorSprite* badge = _badge.Get()) {
        const float y = OverheadHeight();
        const float r = 0.19f;
        SpritePart disc;
        disc.center = {-0.46f, y};
        disc.size = {r * 2, r * 2};
        disc.color = kBadgeRing;
        SpritePart fill = disc;
        fill.size = {r * 1.6f, r * 1.6f};
        fill.color = FighterDesign::FamilyColor(id, isPlayer);
        fill.outlined = false;
        SpritePart number;
        number.shape = engine::SpritePartShape::Text;
        number.center = {-0.46f, y};
        // Two digits stay inside the disc.
        number.size = Vector2{1, 1} * (r * (_design.level >= 10 ? 1.2f : 1.5f));
        number.text = std::to_string(_design.level);
        number.color = Color::White();
        number.outlined = false;
        badge->SetParts({disc, fill, number});
        badge->SetOutlineWidth(0.035f);
    }
    Pose();
}

void UnitLook::Flash() {
    _flash = kFlashSeconds;
}

void UnitLook::LateUpdate() {
    if (_rest.empty()) return;
    _flash = std::max(0.0f, _flash - engine::Time::DeltaTime());
    Pose();
}

void UnitLook::Pose() {
    engine::VectorSprite* figure = _figure.Get();
    // A different count means the parts are not those _rest was taken from, and the shared index
    // could run past an end.
    if (!figure || figure->Parts().size() != _rest.size()) return;

    const engine::Animator* animator = _animator.Get();
    static const std::string kNoState;
    const std::string& state = animator ? animator->CurrentStateName() : kNoState;
    const float passes = animator ? animator->NormalizedTime() : 0.0f;
    const float t = passes - std::floor(passes);
    const float s = _design.scale;

    // Indexed by Bone.
    std::array<BonePose, 6> bones{};
    auto& body = bones[static_cast<size_t>(Bone::Body)];
    auto& head = bones[static_cast<size_t>(Bone::Head)];
    auto& front = bones[static_cast<size_t>(Bone::FrontArm)];
    auto& back = bones[static_cast<size_t>(Bone::BackArm)];
    auto& frontLeg = bones[static_cast<size_t>(Bone::FrontLeg)];
    auto& backLeg = bones[static_cast<size_t>(Bone::BackLeg)];
    Vector2 root;
    float lean = _design.stance;
    float fall = 0;
    bool drawing = false;
    bool dead = false;

    if (state == "run") {
        const float w = std::sin(t * kTau);
        root.y = 0.06f * s * std::fabs(w);
        frontLeg.angle = 34 * w;
        backLeg.angle = -34 * w;
        front.angle = _design.isRanged ? 0 : 18 - 22 * w;
        back.angle = 26 * w;
        lean -= 10;
    } else if (state == "attack") {
        if (_design.isRanged) {
            // The draw is complete at t = 0.8, while the arrow stays visible until 0.92, so the
            // full draw is held for a moment before the arrow goes.
            const float draw = Smooth(t / 0.8f);
            back.angle = 85 - 28 * draw;
            front.offset.x = 0.03f * s * draw;
            drawing = t < 0.92f;
            lean += t > 0.85f ? 5 : 2 * draw;
        } else if (t < 0.7f) {
            // Wind-up: the weapon rises and leans back over the head.
            const float u = Smooth(t / 0.7f);
            front.angle = 10 + 60 * u;
            back.angle = -20 * u;
            lean += 7 * u;
        } else {
            // The blow: over the top and down in front.
            const float u = Smooth((t - 0.7f) / 0.2f);
            // Starts from the wind-up's last values, 70 and -20 degrees and an added lean of 7, so
            // nothing jumps at t = 0.7. The front arm reaches -90 at t = 0.9 and stays there for
            // the rest of the pass.
            front.angle = 70 - 160 * u;
            back.angle = -20 + 30 * u;
            lean += 7 - 22 * u;
            root.x = 0.06f * s * u;
        }
    } else if (state == "win") {
        const float hop = std::fabs(std::sin(t * kTau));
        root.y = 0.24f * s * hop;
        front.angle = 165 + 12 * std::sin(t * 2 * kTau);
        back.angle = 170 - 12 * std::sin(t * 2 * kTau);
        frontLeg.angle = 22 * hop;
        backLeg.angle = -22 * hop;
        head.angle = 6 * std::sin(t * kTau);
        lean = 0;
    } else if (state == "die") {
        // Falls back and stays down: the animation does not loop.
        const float u = Smooth(std::min(passes, 1.0f) * 1.6f);
        fall = 84 * u;
        front.angle = 40 * u;
        back.angle = -30 * u;
        dead = u >= 1;
        lean = _design.stance * (1 - u);
    } else {
        // Taken for idle and for a state name not matched above. Without an animator t is 0, which
        // gives a still pose.
        const float breathe = std::sin(t * kTau);
        body.offset.y = 0.012f * s * breathe;
        head.angle = 2 * breathe;
        front.angle = (_design.isRanged ? 0.0f : 8.0f) + 3 * breathe;
        back.angle = -6 - 3 * breathe;
    }

    std::array<Turn, 6> turns{Turn(bones[0].angle), Turn(bones[1].angle), Turn(bones[2].angle),
                              Turn(bones[3].angle), Turn(bones[4].angle), Turn(bones[5].angle)};
    const Turn leanTurn(lean);
    const float flash = _flash > 0 ? _flash / kFlashSeconds : 0.0f;
    auto& parts = figure->Parts();
    for (size_t i = 0; i < parts.size(); ++i) {
        const Bone bone = _design.bones[i];
        const BonePose& pose = bones[static_cast<size_t>(bone)];
        const Rest& rest = _rest[i];
        Vector2 at = rest.center;
        float rotation = rest.rotation;
        Vector2 pivot = _design.hip;
        switch (bone) {
            case Bone::Head:
                pivot = _design.neck;
                break;
            case Bone::FrontArm:
                pivot = _design.frontShoulder;
                break;
            case Bone::BackArm:
                pivot = _design.backShoulder;
                break;
            default:
                break;
        }
        // The part first turns about its own joint, or about the hip for body and legs. The lean
        // below comes second and about the hip, so it carries the neck and shoulders along with
        // what hangs on them.
        at = pivot + turns[static_cast<size_t>(bone)](at - pivot) + pose.offset;
        rotation += pose.angle;
        // Everything above the legs leans with the body.
        if (bone != Bone::FrontLeg && bone != Bone::BackLeg) {
            at = _design.hip + leanTurn(at - _design.hip + body.offset);
            rotation += lean;
        }
        SpritePart& part = parts[i];
        part.center = at + root;
        part.rotation = rotation;
        Color color = dead ? Mix(rest.color, kDeadTint, 0.45f) : rest.color;
        // Laid over the dead tint, so a hit shows on a fallen fighter too. Halfway through the
        // 0.12 s flash is 0.5, which moves the colour 40 percent towards white.
        if (flash > 0) color = Mix(color, Color::White(), 0.8f * flash);
        part.color = color;
    }
    // A negative index stands for a design without an arrow.
    if (_design.arrowPart >= 0) parts[static_cast<size_t>(_design.arrowPart)].visible = drawing;
    figure->SetRotation(fall);
    if (engine::VectorSprite* badge = _badge.Get()) badge->SetEnabled(state != "die");
}

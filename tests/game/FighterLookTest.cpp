// What the window draws of a fighter: its kind's figure, its facing, its poses and its level badge,
// read from the render list of a real board scene.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderList.h"
#include "engine/render/TextMesh.h"
#include "engine/render/VectorSprite.h"
#include "game/battle/BattleExtensions.h"
#include "game/battle/FighterDesign.h"
#include "game/battle/UnitLook.h"
#include "game/battle/UserData.h"
#include "game/content/ArenaBuilder.h"
#include "game/content/BoardScene.h"
#include "tests/game/BattleSceneTest.h"

using engine::DrawCommand;
using engine::DrawKind;
using engine::VectorSprite;

namespace {

using CID = CharacterID;

// Packs each part's shape, size, colour and point count into one string, so two designs can be
// compared or put in a set. Part positions and the points' own coordinates are left out: designs
// that differ only there give the same signature.
std::string Signature(const FighterDesign& d) {
    std::ostringstream out;
    for (const engine::SpritePart& p : d.parts)
        out << static_cast<int>(p.shape) << ' ' << p.size.x << ' ' << p.size.y << ' ' << p.color.r << ' '
            << p.color.g << ' ' << p.color.b << ' ' << p.points.size() << ';';
    return out.str();
}

class FighterLookTest : public testing_support::BattleSceneTest {
protected:
    // One player's fighter in slot 2 and one enemy in the enemy's column `enemyColumn` of the front row.
    void LoadPair(CID player, CID enemy, int enemyColumn = 2) {
        // The enemy layout and the saved board are both set before Load, because the scene sets up
        // its fighters from them as it starts.
        UseBossLayout({{enemy, enemyColumn, 0}});
        UserData::SaveMatrixUnitData(Board({{2, player}}));
        Load(BoardScene::kBoss);
    }

    // The render list with every renderer but `only` switched off for the moment.
    static std::vector<DrawCommand> CommandsOf(const engine::Component* only) {
        // Holds just the components switched off here. One that was already disabled is skipped
        // below and never enters the list, so it stays disabled afterwards.
        std::vector<engine::Component*> switched;
        for (const auto& object : engine::World::Current().Objects()) {
            if (!object || !object->IsAlive()) continue;
            for (const auto& c : object->Components()) {
                if (c.get() == only || !c->IsEnabled()) continue;
                // The four kinds of component that draw: sprites, meshes, texts and particles.
                // Others, such as animators and unit scripts, stay enabled and keep their state.
                if (dynamic_cast<VectorSprite*>(c.get()) || dynamic_cast<engine::MeshRenderer*>(c.get()) ||
                    dynamic_cast<engine::TextMesh*>(c.get()) ||
                    dynamic_cast<engine::ParticleSystem*>(c.get())) {
                    c->SetEnabled(false);
                    switched.push_back(c.get());
                }
            }
        }
        engine::RenderList list;
        list.Build(*engine::Camera::Main(), engine::Screen::Width(), engine::Screen::Height());
        // Switched back on before returning, so the next frame or the next call sees the scene as
        // it was. The commands are returned by value because the list is local.
        for (engine::Component* c : switched) c->SetEnabled(true);
        return list.Commands();
    }

    // Dereferences the look and its figure without a check, so the unit must be live and its look
    // already built.
    static VectorSprite& Figure(CharacterUnit* unit) { return *unit->Look->_figure.Get(); }

    // Screen x of the figure's drawing round its feet: positive when it leans (weapon first) right.
    static float DrawnSide(CharacterUnit* unit) {
        // The unit's own position, projected to the screen, is the zero for the sum below. It is
        // taken from the unit and not from the mirrored body.
        const engine::Vector3 feet =
            engine::Camera::Main()->WorldToScreenPoint(unit->GetTransform()->GetPosition());
        float sum = 0;
        int n = 0;
        // Averages the horizontal distance of each outline point from the feet. With the feet at x
        // 100 and points at 90, 96 and 120, the distances are -10, -4 and 20, so the result is 6 /
        // 3 = 2, a lean to the right. A command without points adds nothing.
        for (const DrawCommand& c : CommandsOf(&Figure(unit)))
            for (const engine::Vector2& p : c.points) sum += p.x - feet.x, ++n;
        // A figure that drew no points gives 0 instead of a division by zero, and callers then
        // read it as not leaning left.
        return n ? sum / static_cast<float>(n) : 0.0f;
    }

    // Turns the drawing into text: the kind of each command, its points and its centre, rounded to
    // whole pixels, so a point at 12.4, 30.6 becomes "12,31". Tiny float differences mostly
    // vanish, but the positions are absolute, so two drawings compare equal only when the fighter
    // stands at the same place on the screen.
    static std::string DrawnShape(CharacterUnit* unit) {
        std::ostringstream out;
        for (const DrawCommand& c : CommandsOf(&Figure(unit))) {
            out << static_cast<int>(c.kind) << ':';
            for (const engine::Vector2& p : c.points)
                out << std::lround(p.x) << ',' << std::lround(p.y) << ' ';
            out << std::lround(c.center.x) << ',' << std::lround(c.center.y) << ';';
        }
        return out.str();
    }
};

TEST_F(FighterLookTest, FamilyLevelAndSidePickTheFigure) {
    // Shared by both families, so all twenty player designs must differ from one another, not just
    // the ten within a family.
    std::set<std::string> seen;
    for (bool ranged : {false, true}) {
        // Starts again at 0 for each family: heights must rise strictly from level to level, but
        // melee and ranged fighters are not compared with each other.
        float lastHeight = 0;
        for (int level = 1; level <= 10; ++level) {
            // Relies on the numbering of the ids: melee levels 1 to 10 are 1 to 10 and ranged ones
            // follow at 11 to 20, so ranged level 3 is 10 + 3 = 13. Renumbering the enum breaks
            // this loop.
            const CID id = static_cast<CID>((ranged ? 10 : 0) + level);
            const FighterDesign d = FighterDesign::For(id, true);
            EXPECT_EQ(d.level, level) << ToString(id);
            EXPECT_EQ(d.isRanged, ranged) << ToString(id);
            // Only archers carry the arrow they draw.
            EXPECT_EQ(d.arrowPart >= 0, ranged) << ToString(id);
            EXPECT_GT(d.height, lastHeight) << ToString(id) << " stands no taller than the level below";
            lastHeight = d.height;
            // insert reports false in `second` when the signature is already there, which means an
            // earlier kind has the same look.
            EXPECT_TRUE(seen.insert(Signature(d)).second) << ToString(id) << " looks like another kind";
            // The enemy's fighter of the same kind wears other colours and leans forward.
            const FighterDesign enemy = FighterDesign::For(id, false);
            EXPECT_NE(Signature(enemy), Signature(d)) << ToString(id);
            // A smaller stance value is the forward lean, so the enemy's must be strictly below
            // the player's for the same kind.
            EXPECT_LT(enemy.stance, d.stance) << ToString(id);
        }
    }
    // The first boss must stand taller than the highest melee level, compared on the enemy's side
    // for both.
    EXPECT_GT(FighterDesign::For(CID::B1, false).height, FighterDesign::For(CID::M10, false).height);
}

TEST_F(FighterLookTest, TheSceneDrawsTheKindsFigureWithALevelBadgeAndNoKindName) {
    LoadPair(CID::R3, CID::M7);
    CharacterUnit* player = UnitAt(2);
    CharacterUnit* enemy = Arena().Bots()[0].Get();
    ASSERT_NE(player, nullptr);
    ASSERT_NE(enemy, nullptr);
    // Only the number of parts is compared with the design, since the animation may already have
    // moved or recoloured the parts by now.
    EXPECT_EQ(Figure(player).Parts().size(), FighterDesign::For(CID::R3, true).parts.size());
    EXPECT_EQ(Figure(enemy).Parts().size(), FighterDesign::For(CID::M7, false).parts.size());

    engine::RenderList list;
    list.Build(*engine::Camera::Main(), engine::Screen::Width(), engine::Screen::Height());
    // A multiset keeps duplicates, so the counts below also catch a badge drawn twice. The levels
    // 3 and 7 differ, which lets each badge be told apart by its text alone.
    std::multiset<std::string> texts;
    for (const DrawCommand& c : list.Commands())
        if (c.kind == DrawKind::Text) texts.insert(c.text);
    EXPECT_EQ(texts.count("3"), 1u);
    EXPECT_EQ(texts.count("7"), 1u);
    EXPECT_EQ(texts.count("R3") + texts.count("M7"), 0u);

    // The badge sits over the figure's head.
    const auto badge = CommandsOf(player->Look->_badge.Get());
    // The badge and the figure are taken in two separate passes, each with the other switched off,
    // so their commands cannot mix.
    const auto figure = CommandsOf(&Figure(player));
    ASSERT_FALSE(badge.empty());
    // Screen y grows upward here, so the largest y among the outline points is the top of the
    // head. The badge's centre may lie up to 10 pixels below it and still pass.
    float top = 0;
    for (const DrawCommand& c : figure)
        for (const engine::Vector2& p : c.points) top = std::max(top, p.y);
    for (const DrawCommand& c : badge) EXPECT_GT(c.center.y, top - 10);
}

TEST_F(FighterLookTest, TheFigureFacesItsTargetAsTheBodysScaleSays) {
    struct Case {
        const char* name;
        int enemyColumn;
        float side;
    };
    // The player's fighter stands in column 2; the camera looks from behind it, so world x is screen x.
    for (const Case& c : {Case{"enemy to the left", 0, -1}, Case{"enemy to the right", 4, 1}}) {
        // Each case needs a fresh world, because the layout is read when the scene loads and the
        // fighter turns once the battle runs.
        Restart();
        LoadPair(CID::M2, CID::M1, c.enemyColumn);
        CharacterUnit* player = UnitAt(2);
        Arena().StartBattle();
        // A few frames let the fighter pick its target and turn before the scale is read.
        Frames(3);
        const float scaleX = player->UnitAnimation->GetTransform()->GetLocalScale().x;
        // Only signs are compared: a negative x scale on the body goes with a target on the left,
        // and the drawing must lean the same way.
        EXPECT_EQ(scaleX < 0, c.side < 0) << c.name;
        EXPECT_EQ(DrawnSide(player) < 0, c.side < 0) << c.name;
    }
    // Mirroring the body mirrors the drawing, whatever set it.
    CharacterUnit* player = UnitAt(2);
    // The world of the last case is still loaded, so the fighter faces right here and the flip
    // below turns it left.
    const float before = DrawnSide(player);
    engine::Transform* body = player->UnitAnimation->GetTransform();
    engine::Vector3 scale = body->GetLocalScale();
    scale.x = -scale.x;
    body->SetLocalScale(scale);
    // The drawing must swing to the opposite side by about the same amount. With 20 pixels before,
    // anything within 20 * 0.1 + 0.5 = 2.5 pixels of -20 passes, which leaves room for the pose
    // itself.
    EXPECT_NEAR(DrawnSide(player), -before, std::fabs(before) * 0.1f + 0.5f);
}

TEST_F(FighterLookTest, UnderAnArenaTurnedHalfRoundAFightersXAxisIsStillTheWorlds) {
    // Builds the arena both unturned and turned by half a circle; the fighters' spawn parents must
    // keep world axes in both, or left and right would swap on the screen.
    for (float yaw : {0.0f, 180.0f}) {
        ArenaManager* arena = ArenaBuilder::Build(nullptr, yaw);
        for (engine::Transform* spawn :
             {arena->_tfUnitSpawn.Get(), arena->_tfUnitEnemySpawn.Get(), arena->_tfSpawnerBoss.Get()}) {
            // Subtracting the transformed origin removes the spawn's position and leaves its x
            // axis in world space, with its scale. The checks want (1, 0, 0) in x and z, so a
            // scale other than 1 or a half turn, which gives -1, fails.
            const engine::Vector3 x = spawn->TransformPoint({1, 0, 0}) - spawn->TransformPoint({0, 0, 0});
            EXPECT_NEAR(x.x, 1, 1e-4f) << yaw;
            EXPECT_NEAR(x.z, 0, 1e-4f) << yaw;
        }
        engine::Destroy(arena->GetGameObject());
        // Runs a frame after the destruction so the old arena is gone before the next one is
        // built.
        Frames(1);
    }
}

TEST_F(FighterLookTest, EachOfTheDriversAnimationsDrawsItsOwnPose) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*play)(UnitAnimation&);
    };
    const std::vector<Case> cases{
        {"idle", [](UnitAnimation& a) { a.PlayAnimIdle(); }},
        {"run", [](UnitAnimation& a) { a.PlayAnimRun(); }},
        {"attack", [](UnitAnimation& a) { a.PlayAnimAttack(false); }},
        {"win", [](UnitAnimation& a) { a.PlayAnimWin(); }},
        {"die", [](UnitAnimation& a) { a.PlayAnimDie(); }},
    };
    // Collects one drawing per animation. Restarting and loading the same pair each time puts the
    // fighter back in slot 2, so differences in the text come from the pose and not from the
    // place.
    std::set<std::string> shapes;
    for (const Case& c : cases) {
        Restart();
        LoadPair(CID::M3, CID::M1);
        CharacterUnit* unit = UnitAt(2);
        c.play(*unit->UnitAnimation);
        // The same wait for each case: long enough for the pose to show, and for the dying figure
        // to turn past 30 degrees.
        Seconds(0.3);
        // The case names are also the animator's state names, so renaming a case for readability
        // would break this check.
        EXPECT_EQ(unit->Look->_animator->CurrentStateName(), c.name);
        EXPECT_TRUE(shapes.insert(DrawnShape(unit)).second) << c.name << " draws like another animation";
        const VectorSprite& figure = Figure(unit);
        const bool dying = std::string(c.name) == "die";
        EXPECT_EQ(figure.GetRotation() > 30, dying) << c.name << ": only the dead fall";
        EXPECT_EQ(unit->Look->_badge->IsEnabled(), !dying) << c.name << ": the dead lose their badge";
    }

    // Back to idle, the run's stride closes again.
    Restart();
    LoadPair(CID::M3, CID::M1);
    CharacterUnit* unit = UnitAt(2);
    // Taken straight after loading, before any animation is asked for, as the reference for the
    // running pose.
    const std::string idle = DrawnShape(unit);
    unit->UnitAnimation->PlayAnimRun();
    Seconds(0.15);
    EXPECT_NE(DrawnShape(unit), idle);
    unit->UnitAnimation->PlayAnimIdle();
    // At 60 frames a second this is 50 frames, which with the 9 frames of running makes 59, one
    // frame short of a full second.
    Seconds(1.0 - 0.15 - 1.0 / 60);
    EXPECT_EQ(unit->Look->_animator->CurrentStateName(), "idle");
}

TEST_F(FighterLookTest, ARangedFighterDrawsAnArrowOnlyWhileAttacking) {
    LoadPair(CID::R2, CID::M1);
    CharacterUnit* unit = UnitAt(2);
    // The index is only valid for a ranged kind. A melee design has a negative arrowPart, which
    // this cast would turn into a huge index.
    const size_t arrow = static_cast<size_t>(unit->Look->Design().arrowPart);
    EXPECT_FALSE(Figure(unit).Parts()[arrow].visible);
    unit->UnitAnimation->PlayAnimAttack(true);
    // Looks inside the attack, while the arrow is still drawn.
    Seconds(0.2);
    EXPECT_TRUE(Figure(unit).Parts()[arrow].visible);
    unit->UnitAnimation->PlayAnimIdle();
    // Two frames are enough for the switch to idle to reach the figure's parts, so the arrow must
    // not linger after an attack is cut short.
    Frames(2);
    EXPECT_FALSE(Figure(unit).Parts()[arrow].visible);
}

TEST_F(FighterLookTest, AHitFlashesTheFigureAndTheBarShrinksFromTheRight) {
    LoadPair(CID::M2, CID::M1);
    CharacterUnit* unit = UnitAt(2);
    Arena().StartBattle();
    // Copied by value, because the flash changes the colour of the part itself and a reference
    // would follow it.
    const engine::Color rest = Figure(unit).Parts()[0].color;
    unit->GetDamage(unit->DataSO()->Hp / 2, {});
    Frames(1);
    const engine::Color hit = Figure(unit).Parts()[0].color;
    // The flash is judged by the sum of the channels, so the figure has to brighten overall,
    // whichever channel changes.
    EXPECT_GT(hit.r + hit.g + hit.b, rest.r + rest.g + rest.b);
    Seconds(0.3);
    // By now the flash is over and the colour must return to its resting value, not stay slightly
    // tinted.
    EXPECT_NEAR(Figure(unit).Parts()[0].color.r, rest.r, 1e-4f);

    const VectorSprite& bar = *unit->HealthBar->_barLook.Get();
    // Part 0 of the bar is the frame and part 1 the fill; the checks below depend on that order.
    const engine::SpritePart& frame = bar.Parts()[0];
    const engine::SpritePart& fill = bar.Parts()[1];
    EXPECT_NEAR(fill.size.x, (HealthBar::kWidth - 0.05f) * 0.5f, 1e-3f);
    // Compares left edges, a centre minus half a width. With an inner width of 1.00 round 0, the
    // full bar starts at -0.5; at half health the fill is 0.5 wide and must be centred at -0.25 to
    // start there too. Shrinking round its own centre would fail this.
    EXPECT_NEAR(fill.center.x - fill.size.x * 0.5f, frame.center.x - (HealthBar::kWidth - 0.05f) * 0.5f,
                1e-3f);
    // The bar hangs above the figure, so it has to be placed by the height of the design and not
    // at a fixed level.
    EXPECT_GT(fill.center.y, unit->Look->Design().height);
}

}  // namespace


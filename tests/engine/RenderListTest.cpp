/*
 * Checks the draw commands made from a world and a camera: which shapes appear, in what order they
 * are painted and where they land on a 540 x 960 screen. A test creates objects, calls Build and
 * reads the commands by index, a lower index being painted first. Colours serve as tags for
 * finding an object's commands, and ViewProjection supplies expected pixels. The commands are a
 * reference to storage that the next Build writes over, so tests that compare frames copy them
 * first. Two tests also check the world's own list of drawing components.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/VectorSprite.h"
#include "engine/render/ViewProjection.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class RenderListTest : public testing_support::EngineTest {
protected:
    // Some tests call this again after World::Reset, because camera_ belongs to the world that was
    // thrown away and Build needs a camera from the new one.
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(kWidth, kHeight);
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera_ = go->AddComponent<Camera>();
        PlaceCamera({0, 8, -10}, {0, 0, 0});
    }
    void PlaceCamera(Vector3 position, Vector3 lookAt) {
        camera_->GetTransform()->SetPosition(position);
        camera_->GetTransform()->LookAt(lookAt);
    }
    // The size goes to the renderer and the transform's scale is left alone. The renderer is
    // returned so that a test can go on to set its sorting order, shadows or material.
    MeshRenderer* Mesh(MeshShape shape, Vector3 position, Color color, Vector3 size = {1, 1, 1}) {
        auto* go = GameObject::Create("mesh");
        go->GetTransform()->SetPosition(position);
        auto* m = go->AddComponent<MeshRenderer>(shape);
        m->SetColor(color);
        m->SetSize(size);
        return m;
    }
    // Returns the list's own vector, not a copy. Binding it to a reference is enough for reading
    // one frame; a test that needs it after another Build must store it by value.
    const std::vector<DrawCommand>& Build() {
        list_.Build(*camera_, kWidth, kHeight);
        return list_.Commands();
    }
    // Index of the first command whose colour is mostly the given channel (lighting only scales it).
    static int FirstOf(const std::vector<DrawCommand>& commands, int channel) {
        for (size_t i = 0; i < commands.size(); ++i) {
            const Color& c = commands[i].color;
            const float v[3] = {c.r, c.g, c.b};
            // Lighting may darken a face, so the wanted channel needs just over 0.2 while the
            // other two must stay under 0.05. The remainder by 3 picks those two: for channel 2
            // they are 0 and 1. Full alpha is required, which leaves out see-through commands such
            // as shadows.
            if (c.a >= 1 && v[channel] > 0.2f && v[(channel + 1) % 3] < 0.05f && v[(channel + 2) % 3] < 0.05f)
                return static_cast<int>(i);
        }
        // Callers check for -1 where a missing colour matters, because -1 would pass a less-than
        // comparison of paint order.
        return -1;
    }
    // One shape may take several commands. Asking that the last of one colour comes before the
    // first of another shows that the two shapes are not interleaved.
    static int LastOf(const std::vector<DrawCommand>& commands, int channel) {
        int last = -1;
        for (size_t i = 0; i < commands.size(); ++i) {
            const Color& c = commands[i].color;
            const float v[3] = {c.r, c.g, c.b};
            if (c.a >= 1 && v[channel] > 0.2f && v[(channel + 1) % 3] < 0.05f && v[(channel + 2) % 3] < 0.05f)
                last = static_cast<int>(i);
        }
        return last;
    }

    Camera* camera_ = nullptr;
    RenderList list_;
};

constexpr int kRed = 0, kGreen = 1, kBlue = 2;

TEST_F(RenderListTest, ProjectionAgreesWithTheCamera) {
    PlaceCamera({1, 6, -9}, {0.5f, 0, 2});
    camera_->SetFieldOfView(50);
    ViewProjection view(*camera_, kWidth, kHeight);
    // The points lie left and right of the view, at different heights and depths, and all in front
    // of this camera. Both routes must agree on them, so code that places things with
    // WorldToScreenPoint matches what is painted.
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{3, 1, 5}, Vector3{-4, 0, 12}, Vector3{2, 3, -2}}) {
        const Vector3 expected = camera_->WorldToScreenPoint(p);
        const Vector2 got = view.CameraToScreen(view.ToCameraSpace(p));
        EXPECT_NEAR(got.x, expected.x, 0.01f) << p.x << "," << p.y << "," << p.z;
        EXPECT_NEAR(got.y, expected.y, 0.01f) << p.x << "," << p.y << "," << p.z;
        // The z of a screen point is the depth along the camera's view, the same number as z in
        // camera space.
        EXPECT_NEAR(view.ToCameraSpace(p).z, expected.z, 1e-4f);
    }
}

TEST_F(RenderListTest, PolygonsReachingBehindTheCameraAreClippedAtTheNearPlane) {
    PlaceCamera({0, 2, 0}, {0, 2, 10});  // looking straight down +z, 2 above the ground
    ViewProjection view(*camera_, kWidth, kHeight);
    // A track from behind the camera to far ahead.
    const std::vector<Vector3> track{{-1, 0, -20}, {-1, 0, 50}, {1, 0, 50}, {1, 0, -20}};
    // The track crosses the camera's plane at z = 0, where dividing by depth breaks down. Cutting
    // it at the near plane may change the number of corners, so the test asks for a polygon of at
    // least three and not for an exact count.
    const auto clipped = view.ProjectPolygon(track);
    ASSERT_GE(clipped.size(), 3u);
    for (const Vector2& p : clipped) {
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        // The camera looks level, so the horizon is at half the height, 480. A ground point behind
        // the camera has negative depth and would be flipped above that line if it were projected
        // without clipping.
        EXPECT_LE(p.y, kHeight * 0.5f + 0.01f);  // all of the ground is below the horizon
    }
    // Wholly behind: nothing.
    EXPECT_TRUE(view.ProjectPolygon({{-1, 0, -20}, {-1, 0, -5}, {1, 0, -5}, {1, 0, -20}}).empty());
    // Wholly in front: the corners themselves.
    const std::vector<Vector3> ahead{{-1, 0, 5}, {-1, 0, 9}, {1, 0, 9}, {1, 0, 5}};
    const auto projected = view.ProjectPolygon(ahead);
    // A polygon that needs no cut keeps its four corners in the order given, which the comparison
    // by index below relies on.
    ASSERT_EQ(projected.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 direct = view.CameraToScreen(view.ToCameraSpace(ahead[i]));
        EXPECT_NEAR(projected[i].x, direct.x, 1e-3f);
        EXPECT_NEAR(projected[i].y, direct.y, 1e-3f);
    }
}

TEST_F(RenderListTest, FartherStandingShapesArePaintedFirstWhateverTheirCreationOrder) {
    // Both creation orders are tried, so a list that merely kept the order of creation would fail
    // one of the two rounds.
    for (bool nearFirst : {true, false}) {
        World::Reset();
        SetUp();
        if (nearFirst) Mesh(MeshShape::Box, {0, 0.5f, -2}, Color::Red());
        Mesh(MeshShape::Box, {0, 0.5f, 4}, Color::Blue());
        if (!nearFirst) Mesh(MeshShape::Box, {0, 0.5f, -2}, Color::Red());
        const auto& commands = Build();
        ASSERT_GE(FirstOf(commands, kRed), 0);
        ASSERT_GE(FirstOf(commands, kBlue), 0);
        // The camera stands at z = -10, so the blue box at z = 4 is the farther one. All of its
        // faces must come before the first red face.
        EXPECT_LT(LastOf(commands, kBlue), FirstOf(commands, kRed)) << "near first: " << nearFirst;
    }
}

TEST_F(RenderListTest, GroundIsPaintedUnderStandingShapesAndLayersByHeight) {
    // The board's centre is nearer to the camera than the fighter far behind it, yet it is painted first.
    Mesh(MeshShape::Figure, {0, 0.8f, 8}, Color::Red(), {0.8f, 1.6f, 0.8f});
    // The slot lies 0.02 above the board. That small height decides which of the two planes is
    // painted on top, although the slot's centre is farther from the camera than the board's.
    Mesh(MeshShape::Plane, {0, 0.02f, 0}, Color::Green(), {2, 1, 2});  // a slot on the board
    Mesh(MeshShape::Plane, {0, 0, -3}, Color::Blue(), {20, 1, 30});    // the board
    const auto& commands = Build();
    const int board = FirstOf(commands, kBlue);
    const int slot = FirstOf(commands, kGreen);
    const int figure = FirstOf(commands, kRed);
    ASSERT_GE(board, 0);
    ASSERT_GE(slot, 0);
    ASSERT_GE(figure, 0);
    // Distance alone would put the figure at z = 8 first, and the board would then cover it.
    EXPECT_LT(board, slot);
    EXPECT_LT(slot, figure);
    // The figure's shadow lies on the slot and the board, under the figure.
    int shadow = -1;
    // A shadow is recognised by its low alpha, since no opaque shape here goes below 0.5. The loop
    // keeps the last match, so the check against the figure holds for any earlier match too.
    for (size_t i = 0; i < commands.size(); ++i)
        if (commands[i].color.a < 0.5f) shadow = static_cast<int>(i);
    ASSERT_GE(shadow, 0);
    EXPECT_GT(shadow, slot);
    EXPECT_LT(shadow, figure);
}

TEST_F(RenderListTest, SortingOrderComesBeforeDistance) {
    // By distance the blue box at z = 8 would be painted first. Its sorting order of 1 against the
    // red box's 0 moves it to the end.
    Mesh(MeshShape::Box, {0, 0.5f, 8}, Color::Blue())->SetSortingOrder(1);
    Mesh(MeshShape::Box, {0, 0.5f, -2}, Color::Red());
    const auto& commands = Build();
    EXPECT_LT(LastOf(commands, kRed), FirstOf(commands, kBlue));
}

TEST_F(RenderListTest, LabelsPaintBySortingOrderThenFarthestFirstThenInTheOrderOfTheirObjects) {
    // A few sorting orders and very many (each label its own), negative ones, ties in depth: the
    // painted order is always the order of (sorting order, farther first, earlier object first).
    for (const int orders : {3, 40}) {
        // The reset drops the last round's labels and the camera with them, so the screen size and
        // the camera are set up anew.
        ResetWorld();
        Screen::SetSize(kWidth, kHeight);
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera_ = go->AddComponent<Camera>();
        PlaceCamera({0, 8, -10}, {0, 0, 0});
        struct Label {
            int order;
            float z;
            int made;
        };
        std::vector<Label> labels;
        for (int i = 0; i < 60; ++i) {
            // With 3 orders the values run from -1 to 1, with 40 from -20 to 19, and z takes 0 to
            // 3. Label 1 gets order 7 % 3 - 1 = 0 in the first round and 7 - 20 = -13 in the
            // second. With 40 orders, labels i and i + 40 share both order and z, so creation
            // order has to decide between them.
            const Label label{(i * 7) % orders - orders / 2, static_cast<float>((i * 5) % 4), i};
            labels.push_back(label);
            auto* text = GameObject::Create("label")->AddComponent<TextMesh>(std::to_string(i));
            text->GetTransform()->SetPosition({0, 1, label.z});
            text->SetSortingOrder(label.order);
        }
        // The labels differ in z alone, and the camera looks towards +z, so a larger z is farther
        // away. The sort must be stable: labels that tie on both keys then keep the order in which
        // they were made, which is the third rule.
        std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
            return a.order != b.order ? a.order < b.order : a.z > b.z;
        });
        std::vector<std::string> expected, painted;
        for (const Label& label : labels) expected.push_back(std::to_string(label.made));
        for (const DrawCommand& c : Build())
            if (c.kind == DrawKind::Text) painted.push_back(c.text);
        EXPECT_EQ(painted, expected) << orders << " sorting orders";
    }
}

TEST_F(RenderListTest, EqualShapesPaintInTheOrderOfTheirObjectsWhateverTheOrderTheyWereAdded) {
    // Two planes in one spot tie on height and depth: the earlier object's goes first, even when its
    // renderer was added last, after other objects came and went.
    auto* first = GameObject::Create("first");
    // This object's renderer takes a place among the drawing components and then leaves it, so the
    // order has to survive a removal as well as a late insertion.
    auto* gone = GameObject::Create("gone");
    gone->AddComponent<MeshRenderer>(MeshShape::Plane);
    auto* second = GameObject::Create("second");
    second->AddComponent<TextMesh>();
    second->AddComponent<MeshRenderer>(MeshShape::Plane)->SetColor(Color::Blue());
    Destroy(gone);
    World::Current().Step(0.02);  // the destroyed object leaves the object list
    GameObject::Create("later")->AddComponent<MeshRenderer>(MeshShape::Box);
    // Added last of all, yet it belongs before the components of the second object, because the
    // first object was created earlier.
    first->AddComponent<MeshRenderer>(MeshShape::Plane)->SetColor(Color::Red());
    const auto& commands = Build();
    ASSERT_GE(FirstOf(commands, kRed), 0);
    ASSERT_GE(FirstOf(commands, kBlue), 0);
    EXPECT_LT(FirstOf(commands, kRed), FirstOf(commands, kBlue));

    // The world's list of drawing components is the walk over its objects and their components.
    std::vector<Component*> walk;
    for (const auto& object : World::Current().Objects())
        if (object && object->IsAlive())
            for (const auto& component : object->Components())
                if (component && component->IsAlive() && component->Draws()) walk.push_back(component.get());
    // Compares pointers in order, so a missing, extra or misplaced component fails.
    EXPECT_EQ(World::Current().DrawnComponents(), walk);
    DestroyImmediate(second->GetComponent<TextMesh>());
    DestroyImmediate(first);
    // The two components just destroyed are the first two of the walk: the first object's plane,
    // then the second object's text, which was added before its plane. What is left must match at
    // once, with no step in between.
    walk.erase(walk.begin(), walk.begin() + 2);
    EXPECT_EQ(World::Current().DrawnComponents(), walk);
}

TEST_F(RenderListTest, TheWorldsShownFlagsFollowEveryChangeOfState) {
    // Beside each drawn component the world keeps whether it is shown; after each change it is the
    // same as asking the component and its object afresh.
    auto check = [](const char* step) {
        // The expected lists are built from scratch at each call, with one flag per component at
        // the same index. A flag that was not updated after a change shows up as a difference, and
        // the step's name tells which change it was.
        std::vector<Component*> walk;
        std::vector<uint8_t> shown;
        for (const auto& object : World::Current().Objects())
            if (object && object->IsAlive())
                for (const auto& component : object->Components())
                    if (component && component->IsAlive() && component->Draws()) {
                        walk.push_back(component.get());
                        // Three things must hold together: the component is enabled, its object
                        // and the parents above it are active, and the object is not waiting to be
                        // destroyed.
                        shown.push_back(component->IsEnabled() && object->ActiveInHierarchy() &&
                                        !object->IsPendingDestroy());
                    }
        EXPECT_EQ(World::Current().DrawnComponents(), walk) << step;
        EXPECT_EQ(World::Current().DrawnShown(), shown) << step;
    };
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent->GetTransform());
    auto* mesh = child->AddComponent<MeshRenderer>(MeshShape::Box);
    child->AddComponent<TextMesh>();
    auto* other = GameObject::Create("other");
    other->AddComponent<MeshRenderer>(MeshShape::Plane);
    auto* holder = GameObject::Create("holder");
    holder->SetActive(false);
    check("made");
    parent->SetActive(false);
    check("parent off");
    // The flag is already 0 because of the parent. The change still has to be remembered, or the
    // mesh would appear when the parent is switched on again; by then the label on the same object
    // is shown and the mesh is not.
    mesh->SetEnabled(false);
    check("renderer off under an inactive parent");
    parent->SetActive(true);
    check("parent on again");
    mesh->SetEnabled(true);
    // The mesh is enabled again but moves under the inactive holder, so a change of parent alone
    // must hide both of the child's components.
    child->GetTransform()->SetParent(holder->GetTransform());
    check("moved under an inactive object");
    auto* late = GameObject::Create("late", holder->GetTransform());
    late->AddComponent<ParticleSystem>();
    check("made under an inactive object");
    // Switching the holder on must reach the child that was moved in and the object that was
    // created under it.
    holder->SetActive(true);
    check("holder on");
    // The object stays in the list until the next step, so its component is still walked but its
    // flag drops to 0 straight away.
    Destroy(other);
    check("waiting to be destroyed");
    World::Current().Step(0.02);
    check("destroyed and closed up");
    {
        // The flags are checked while the scope is open and again after it closes, so neither the
        // work inside it nor its end may leave them out of date.
        BuildScope scope;
        auto* built = GameObject::Create("built");
        built->AddComponent<VectorSprite>();
        built->SetActive(false);
        check("inside a build scope");
    }
    check("after the build scope");
    DestroyImmediate(child->GetComponent<TextMesh>());
    // The child hangs under the holder by now and is not a child of this object any more, so its
    // mesh stays in the walk.
    DestroyImmediate(parent);
    World::Current().Step(0.02);
    check("component and object destroyed at once");
}

TEST_F(RenderListTest, HiddenOrUnseenRenderersDrawNothing) {
    struct Case {
        const char* name;
        std::function<void(MeshRenderer*)> hide;
    };
    const std::vector<Case> cases{
        {"inactive object", [](MeshRenderer* m) { m->GetGameObject()->SetActive(false); }},
        {"disabled renderer", [](MeshRenderer* m) { m->SetEnabled(false); }},
        {"behind the camera",
         [](MeshRenderer* m) {
             m->GetTransform()->SetPosition({0, 8, -30});
         }},
        {"off to the side",
         [](MeshRenderer* m) {
             m->GetTransform()->SetPosition({60, 0, 0});
         }},
        {"destroyed this frame", [](MeshRenderer* m) { Destroy(m->GetGameObject()); }},
    };
    for (const Case& c : cases) {
        World::Reset();
        SetUp();
        for (MeshShape shape : {MeshShape::Box, MeshShape::Sphere, MeshShape::Figure, MeshShape::Quad}) {
            auto* m = Mesh(shape, {0, 0.5f, 0}, Color::Red());
            // A shadow would be a command of its own, so it is switched off to make an empty list
            // the right answer for the shape alone.
            m->SetCastShadows(false);
            c.hide(m);
        }
        EXPECT_TRUE(Build().empty()) << c.name;
    }
}

TEST_F(RenderListTest, BoxShowsOnlyTheFacesTowardsTheCamera) {
    Mesh(MeshShape::Box, {0, 0, 0}, Color::Red());
    // A face shows when the camera is beyond its plane. The box reaches 0.5 each way: y = 8 is
    // past the top and z = -10 past the front, while x = 0 lies between the two sides. Moving to x
    // = 3 passes the right side and adds a third face.
    EXPECT_EQ(Build().size(), 2u);  // top and front; the sides are edge-on
    PlaceCamera({3, 8, -10}, {0, 0, 0});
    EXPECT_EQ(Build().size(), 3u);  // top, front and the right side
    PlaceCamera({0, 10, 0.001f}, {0, 0, 0});
    // Replaces the rotation that LookAt gave, so the view is exactly vertical. From above the
    // middle of the box the top is the single face left.
    camera_->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));  // straight down
    const auto& top = Build();
    ASSERT_EQ(top.size(), 1u);
    EXPECT_EQ(top[0].kind, DrawKind::Polygon);
}

TEST_F(RenderListTest, LabelsShrinkWithDistanceAndSitOnTheirObject) {
    auto label = [](Vector3 p, const char* text) {
        auto* go = GameObject::Create(text);
        go->GetTransform()->SetPosition(p);
        auto* t = go->AddComponent<TextMesh>(text);
        t->SetCharacterSize(1);
        return t;
    };
    label({0, 1, 0}, "+5");
    label({0, 1, 10}, "x2");
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].text, "x2");  // the far one first
    EXPECT_EQ(commands[1].text, "+5");
    // Both labels have character size 1, so the difference in size comes from distance alone.
    EXPECT_LT(commands[0].size, commands[1].size);
    const Vector3 expected = camera_->WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(commands[1].center.x, expected.x, 0.01f);
    EXPECT_NEAR(commands[1].center.y, expected.y, 0.01f);
    const ViewProjection view(*camera_, kWidth, kHeight);
    // Text size in pixels is the character size times the pixels one unit covers at the label's
    // depth, and the z of the projected point is that depth.
    EXPECT_NEAR(commands[1].size, view.PixelsPerUnit(expected.z), 0.01f);
}

TEST_F(RenderListTest, FiguresShowEyesOnlyWhenFacingTheCamera) {
    // The eye whites are the pure white circles. The body is red, so counting them counts the eyes
    // that are drawn.
    auto whites = [](const std::vector<DrawCommand>& commands) {
        int n = 0;
        for (const auto& c : commands)
            if (c.kind == DrawKind::Circle && c.color == Color::White()) ++n;
        return n;
    };
    auto* figure = Mesh(MeshShape::Figure, {0, 0.9f, 0}, Color::Red(), {0.8f, 1.8f, 0.8f});
    figure->GetTransform()->SetEulerAngles({0, 180, 0});  // towards the camera at -z
    EXPECT_EQ(whites(Build()), 2);
    figure->GetTransform()->SetEulerAngles({0, 0, 0});
    EXPECT_EQ(whites(Build()), 0);
}

TEST_F(RenderListTest, LinesAreBandsOfTheirWidthEvenWhenTheyReachBehindTheCamera) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    line->SetWidth(0.5f);
    line->SetColor(Color::Green());
    const auto& commands = Build();
    // Two bands and a disc at the joint.
    ASSERT_EQ(commands.size(), 3u);
    const ViewProjection view(*camera_, kWidth, kHeight);
    // The line runs along x at a constant depth from the camera, so one scale holds for its whole
    // length and the width of 0.5 turns into the same number of pixels everywhere.
    const float expectedPx = 0.5f * view.PixelsPerUnit(view.ToCameraSpace({0, 0, 0}).z);
    const auto& band = commands[0];
    ASSERT_EQ(band.points.size(), 4u);
    // Corners 1 and 2 lie across the band, so their distance is its width. The half pixel of
    // tolerance allows for the view being tilted.
    EXPECT_NEAR(Vector2::Distance(band.points[1], band.points[2]), expectedPx, 0.5f);

    line->SetPositions({{0, 0, -40}, {0, 0, 5}});  // starts far behind the camera
    for (const auto& c : Build())
        for (const Vector2& p : c.points) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // One point makes no segment, so neither a band nor a disc is left to draw.
    line->SetPositionCount(1);
    EXPECT_TRUE(Build().empty());
}

TEST_F(RenderListTest, ParticlesAreDiscsPaintedFarthestFirst) {
    auto* go = GameObject::Create("sparks");
    auto* particles = go->AddComponent<ParticleSystem>();
    auto& settings = particles->GetSettings();
    // No steady emission, one burst of 12 at time 0 and no speed: the particles stay where they
    // started, spread over a radius of 3 and so at different depths.
    settings.rateOverTime = 0;
    settings.bursts = {{0, 12}};
    settings.shapeRadius = 3;
    settings.startSpeed = 0;
    settings.startColor = Color::Yellow();
    particles->Play();
    // The burst is given out by stepping, so without this there would be no particles to draw.
    particles->Step(0.01f);
    ASSERT_GT(particles->ParticleCount(), 0);
    const auto& commands = Build();
    // Each particle takes two commands, and the loop below expects both to be circles.
    EXPECT_EQ(commands.size(), static_cast<size_t>(particles->ParticleCount()) * 2);
    for (size_t i = 1; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].kind, DrawKind::Circle);
        // Equal depths are allowed, since the two commands of one particle may share theirs; the
        // small margin absorbs rounding.
        EXPECT_LE(commands[i].depth, commands[i - 1].depth + 1e-4f);
    }
}

TEST_F(RenderListTest, ChangingOneRendererLeavesTheSharedMaterialAlone) {
    auto shared = std::make_shared<Material>("increase");
    shared->SetColor(Color::Blue());
    auto* a = Mesh(MeshShape::Quad, {-1, 1, 0}, Color::White());
    auto* b = Mesh(MeshShape::Quad, {1, 1, 0}, Color::White());
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // Setting a colour on the renderer stops it from following the shared material. The second
    // renderer still reads blue, and after the shared colour turns green the first one is still
    // painted red.
    a->SetColor(Color::Red());
    EXPECT_EQ(a->GetColor(), Color::Red());
    EXPECT_EQ(b->GetColor(), Color::Blue());
    EXPECT_EQ(shared->GetColor(), Color::Blue());
    shared->SetColor(Color::Green());  // a change to the shared material shows where it is used
    EXPECT_EQ(b->GetColor(), Color::Green());
    const auto& commands = Build();
    EXPECT_GE(FirstOf(commands, kRed), 0);
    EXPECT_GE(FirstOf(commands, kGreen), 0);
}

TEST_F(RenderListTest, SpritePaintsItsTintWithAlphaAndItsCaptionFadesWithIt) {
    auto* go = GameObject::Create("billboard");
    go->GetTransform()->SetPosition({0, 1, 0});
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->SetSize({3, 2});
    sprite->SetCaption("AD");
    for (float alpha : {1.0f, 0.4f}) {
        sprite->SetColor(Color{0.2f, 0.6f, 0.9f, alpha});
        const auto& commands = Build();
        // The picture comes first and the caption on top of it, so the caption is command 1 and
        // takes over the sprite's alpha.
        ASSERT_EQ(commands.size(), 2u) << alpha;
        EXPECT_EQ(commands[0].kind, DrawKind::Polygon);
        EXPECT_EQ(commands[0].points.size(), 4u);
        EXPECT_EQ(commands[0].color, sprite->GetColor());  // unlit: the picture keeps its colours
        EXPECT_EQ(commands[1].kind, DrawKind::Text);
        EXPECT_EQ(commands[1].text, "AD");
        EXPECT_FLOAT_EQ(commands[1].color.a, alpha);
    }
    // At alpha 0 the commands are left out altogether, not added as invisible ones.
    sprite->SetColor(Color{0.2f, 0.6f, 0.9f, 0});
    EXPECT_TRUE(Build().empty());  // hidden: neither picture nor caption
}

}  // namespace

namespace {

// A picture of two parts: a red disc at the origin and a blue box one unit to its right.
VectorSprite* Sprite(Vector3 position) {
    auto* go = GameObject::Create("sprite");
    go->GetTransform()->SetPosition(position);
    auto* sprite = go->AddComponent<VectorSprite>();
    SpritePart disc;
    disc.size = {1, 1};
    disc.color = Color::Red();
    SpritePart box;
    box.shape = SpritePartShape::Box;
    box.center = {1, 0};
    box.size = {0.5f, 0.5f};
    box.color = Color::Blue();
    // Parts are painted in the order given, so without outlines the disc is command 0 and the box
    // command 1. The tests below rely on those places.
    sprite->SetParts({disc, box});
    return sprite;
}

// Averages the corners, so it needs a command that has points. A circle carries none, and the
// division by zero would give no usable position.
Vector2 Centroid(const DrawCommand& c) {
    Vector2 sum;
    for (const Vector2& p : c.points) sum = sum + p;
    return sum / static_cast<float>(c.points.size());
}

}  // namespace

TEST_F(RenderListTest, SpritesFaceTheCameraAndMirrorWithTheirXAxis) {
    PlaceCamera({0, 0, -10}, {0, 0, 0});
    VectorSprite* sprite = Sprite({0, 0, 0});
    const ViewProjection view(*camera_, kWidth, kHeight);
    const Vector2 origin = view.CameraToScreen(view.ToCameraSpace({0, 0, 0}));
    // The camera is 10 units in front of the sprite, so this is the number of pixels per unit at
    // the sprite's depth.
    const float ppu = view.PixelsPerUnit(10);

    struct Case {
        const char* name;
        Vector3 scale;
        Vector3 euler;
        float side;  // where the box lands: +1 right of the disc, -1 left
    };
    // Mirroring flips the picture's x axis, and so does a half turn about the vertical; the two
    // together cancel out. The picture is still drawn when turned away from the camera. At double
    // scale the box centre sits 2 units out, hence a side of 2.
    const std::vector<Case> cases{
        {"as built", {1, 1, 1}, {}, 1},
        {"negative x scale", {-1, 1, 1}, {}, -1},
        {"turned half round", {1, 1, 1}, {0, 180, 0}, -1},
        {"turned and mirrored", {-1, 1, 1}, {0, 180, 0}, 1},
        {"twice the size", {2, 2, 2}, {}, 2},
    };
    for (const Case& c : cases) {
        sprite->GetTransform()->SetLocalScale(c.scale);
        sprite->GetTransform()->SetEulerAngles(c.euler);
        const auto& commands = Build();
        ASSERT_EQ(commands.size(), 2u) << c.name;
        EXPECT_EQ(commands[0].kind, DrawKind::Circle) << c.name;
        EXPECT_NEAR(commands[0].center.x, origin.x, 0.01f) << c.name;
        // A circle's size is its radius: the disc is 1 unit wide, so 0.5 times the pixels per unit
        // times the scale.
        EXPECT_NEAR(commands[0].size, 0.5f * ppu * std::fabs(c.scale.y), 0.01f) << c.name;
        ASSERT_EQ(commands[1].kind, DrawKind::Polygon) << c.name;
        EXPECT_NEAR(Centroid(commands[1]).x, origin.x + c.side * ppu, 0.5f) << c.name;
        EXPECT_NEAR(Centroid(commands[1]).y, origin.y, 0.5f) << c.name;
    }
}

TEST_F(RenderListTest, SpriteOutlineGoesBehindEveryOutlinedPartAndHiddenPartsDrawNothing) {
    VectorSprite* sprite = Sprite({0, 0, 0});
    sprite->SetOutlineWidth(0.1f);
    sprite->SetOutlineColor(Color::Green());
    // With the outline off for the box, three commands remain: the disc's outline, the disc and
    // the box.
    sprite->Parts()[1].outlined = false;
    auto commands = Build();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].color, Color::Green());
    EXPECT_GT(commands[0].size, commands[1].size);
    EXPECT_EQ(commands[1].color, Color::Red());
    EXPECT_EQ(commands[2].color, Color::Blue());

    // Hiding the disc takes its outline away too, which leaves the box as the single command.
    sprite->Parts()[0].visible = false;
    commands = Build();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].color, Color::Blue());
}

TEST_F(RenderListTest, SpriteRotationTurnsThePictureAboutItsOrigin) {
    PlaceCamera({0, 0, -10}, {0, 0, 0});
    VectorSprite* sprite = Sprite({0, 0, 0});
    const ViewProjection view(*camera_, kWidth, kHeight);
    const Vector2 origin = view.CameraToScreen(view.ToCameraSpace({0, 0, 0}));
    const float ppu = view.PixelsPerUnit(10);
    sprite->SetRotation(90);  // the box now stands above the disc
    auto commands = Build();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_NEAR(Centroid(commands[1]).x, origin.x, 0.5f);
    EXPECT_NEAR(Centroid(commands[1]).y, origin.y + ppu, 0.5f);
    // Mirrored, the turn is mirrored too: a figure falling backwards falls away from where it faces.
    sprite->GetTransform()->SetLocalScale({-1, 1, 1});
    // The turn is applied first and the mirroring second. The box at (1, 0) turned by -90 goes to
    // (0, -1), and flipping x leaves it there, below the disc. In the opposite order it would go
    // from (-1, 0) to (0, 1) and end up above.
    sprite->SetRotation(-90);
    commands = Build();
    EXPECT_NEAR(Centroid(commands[1]).y, origin.y - ppu, 0.5f);
}

// The list's polygons show their outlines from its own buffer: what a caller copies out keeps its
// points through the next frames, and a changed copy leaves the list's frame alone.
TEST_F(RenderListTest, CopiedCommandsKeepTheirOutlinesThroughLaterFrames) {
    MeshRenderer* box = Mesh(MeshShape::Box, {0, 0.5f, 0}, Color{0.8f, 0.2f, 0.2f, 1});
    // Stored by value on purpose: these copies have to own their points, since the list reuses its
    // buffer at the next Build.
    const std::vector<DrawCommand> first = Build();
    ASSERT_FALSE(first.empty());
    std::vector<std::vector<Vector2>> outlines;
    // Plain vectors of points serve as the reference, so the check does not depend on how a
    // command stores its outline.
    for (const DrawCommand& c : first) outlines.emplace_back(c.points.begin(), c.points.end());

    // A frame with many more polygons overwrites, and grows, the list's buffer.
    box->GetTransform()->SetPosition({2, 0.5f, 3});
    for (int i = 0; i < 40; ++i)
        Mesh(MeshShape::Figure, {static_cast<float>(i % 8) - 4, 0, i * 0.5f}, Color::White());
    std::vector<DrawCommand> moved = Build();
    // A copy of a copy, taken before the edits below, shows that two copies do not share points
    // with each other either.
    const std::vector<DrawCommand> copy = moved;
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].points.size(), outlines[i].size());
        for (size_t k = 0; k < outlines[i].size(); ++k) EXPECT_EQ(first[i].points[k], outlines[i][k]);
    }

    // Changing a copy's outline (in place or by adding a point) leaves the list's own alone.
    const auto polygon =
        std::find_if(moved.begin(), moved.end(), [](const DrawCommand& c) { return c.points.size() >= 3; });
    // The same index is used in the copy and in the list, which works because the copy keeps the
    // list's order.
    ASSERT_NE(polygon, moved.end());
    const size_t at = static_cast<size_t>(polygon - moved.begin());
    const Vector2 before = list_.Commands()[at].points[0];
    polygon->points[0] = {-5, -5};
    // Adding a point may need new storage while the write above changes a point in place, so both
    // ways of editing are covered.
    polygon->points.push_back({-6, -6});
    EXPECT_EQ(list_.Commands()[at].points[0], before);
    EXPECT_EQ(list_.Commands()[at].points.size() + 1, polygon->points.size());
    EXPECT_EQ(copy[at].points[0], before);
    EXPECT_EQ(copy[at].points.size(), list_.Commands()[at].points.size());
}

// Commands are written over the last frame's: a place that held a label holds no trace of it once a
// shape is drawn there.
TEST_F(RenderListTest, ShapesDrawnWhereLabelsWereCarryNoneOfTheLabelsFields) {
    std::vector<TextMesh*> labels;
    for (int i = 0; i < 6; ++i) {
        auto* go = GameObject::Create("label");
        go->GetTransform()->SetPosition({static_cast<float>(i) - 3, 1, static_cast<float>(i)});
        TextMesh* label = go->AddComponent<TextMesh>("level " + std::to_string(i));
        // Bold and an outline colour are set so that the labels leave something behind that could
        // be noticed in a reused command.
        label->SetBold(true);
        label->SetOutlineColor(Color{0, 0, 0, 1});
        labels.push_back(label);
    }
    size_t texts = 0;
    for (const DrawCommand& c : Build()) texts += c.kind == DrawKind::Text ? 1 : 0;
    ASSERT_EQ(texts, labels.size());

    // Next frame the labels are gone and more shapes than there were labels take their places.
    for (TextMesh* label : labels) label->SetText("");
    for (int i = 0; i < 3; ++i) Mesh(MeshShape::Sphere, {static_cast<float>(i) - 1, 0.5f, 1}, Color::Red());
    const std::vector<DrawCommand>& commands = Build();
    // At least as many commands as there were labels, so each place that held a label has been
    // written again.
    ASSERT_GE(commands.size(), labels.size());
    for (const DrawCommand& c : commands) {
        EXPECT_NE(c.kind, DrawKind::Text);
        EXPECT_TRUE(c.text.empty());
        EXPECT_FALSE(c.bold);
        EXPECT_EQ(c.outline, Color::Clear());
        EXPECT_EQ(c.angle, 0);
        EXPECT_EQ(c.uv.x, 0);
        EXPECT_EQ(c.uv.width, 1);
        // Circles have no points and the other kinds drawn here have some, so points kept from an
        // earlier polygon would show up in a circle.
        EXPECT_EQ(c.kind == DrawKind::Circle, c.points.empty());
    }
}

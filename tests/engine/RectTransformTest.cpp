/*
 * Checks where UI rectangles land on the screen. Several tests hang children under one 400 x 200
 * parent on an overlay canvas, set anchors, pivot, anchored position and size delta, and compare
 * the world rectangle with pixel values worked out by hand. The others change the reference scale
 * or the screen size. Edits to a rectangle are read back at once, whereas a new screen size for an
 * existing canvas is read after a world step.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiBuilder.h"

using namespace engine;
using testing_support::UiBuilder;

namespace {

// The four fields are compared one by one with a tolerance of 0.001, since layout sums in floats
// may be off by rounding. A failure is reported from inside this helper, so the caller's text is
// what tells the cases apart.
void ExpectRect(Rect actual, Rect expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

class RectTransformTest : public testing_support::EngineTest {
protected:
};

// A parent of 400 x 200 whose bottom-left corner is at screen (100, 300).
struct Parent {
    Canvas* canvas;
    RectTransform* rect;
};
// Point anchors at the canvas's bottom-left and a pivot of (0, 0) make the anchored position the
// parent's own corner. The numbers are canvas units, which equal pixels while the canvas scale is
// 1.
Parent MakeParent() {
    Canvas* canvas = UiBuilder::MakeCanvas();
    RectTransform* parent = RectTransform::Create("parent", canvas->GetTransform());
    parent->SetLayout({0, 0}, {0, 0}, {0, 0}, {100, 300}, {400, 200});
    return {canvas, parent};
}

TEST_F(RectTransformTest, WorldRectsUnderAnchorsAndPivots) {
    Parent p = MakeParent();
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect expected;  // screen pixels
    };
    // The anchor box plus the size delta gives the size, and the pivot places it. Top-left case:
    // the anchor point is (100, 500), the offset moves the pivot to (110, 490) and 40 of height
    // hang below it, so y is 450. Half anchors: the box runs from (300, 300) to (500, 400), so a
    // zero size delta still gives 200 x 100.
    const Case cases[] = {
        {"centre anchors, centre pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {250, 375, 100, 50}},
        {"centre anchors, offset",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {20, -10},
         {100, 50},
         {270, 365, 100, 50}},
        {"top-left anchor, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -10}, {50, 40}, {110, 450, 50, 40}},
        {"bottom-right anchor, pivot (1,0)", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {60, 30}, {440, 300, 60, 30}},
        {"stretch all, no offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 300, 400, 200}},
        {"stretch all, inset 20", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {120, 320, 360, 160}},
        {"stretch width, top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 30}, {100, 470, 400, 30}},
        {"half anchors, pivot (0,0)", {0.5f, 0}, {1, 0.5f}, {0, 0}, {5, 5}, {0, 0}, {305, 305, 200, 100}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = RectTransform::Create(c.what, p.rect);
        rt->SetLayout(c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta);
        ExpectRect(rt->GetWorldRect(), c.expected, c.what);
        // Compared exactly, unlike the rectangle: the layout must hand back the very value that
        // was set.
        EXPECT_EQ(rt->GetAnchoredPosition(), c.anchored) << c.what;
    }
}

TEST_F(RectTransformTest, ChildrenKeepTheirAnchoredPlaceWhenTheParentChanges) {
    Parent p = MakeParent();
    RectTransform* corner = RectTransform::Create("corner", p.rect);
    corner->SetLayout({1, 1}, {1, 1}, {1, 1}, {-10, -10}, {20, 20});
    RectTransform* fill = RectTransform::Create("fill", p.rect);
    fill->Stretch();
    RectTransform* grandchild = RectTransform::Create("grandchild", fill);
    grandchild->SetLayout({0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});

    // The parent's pivot is its bottom-left corner, so it grows right and up and that corner stays
    // at (100, 300).
    p.rect->SetSizeDelta({600, 400});
    // The parent's top right is now (700, 700). The child's pivot sits 10 inside it at 690, and
    // its size of 20 reaches back to 670.
    ExpectRect(corner->GetWorldRect(), {100 + 600 - 30, 300 + 400 - 30, 20, 20}, "corner after resize");
    ExpectRect(fill->GetWorldRect(), {100, 300, 600, 400}, "fill after resize");
    ExpectRect(grandchild->GetWorldRect(), {100, 300, 10, 10}, "grandchild after resize");
    EXPECT_EQ(corner->GetAnchoredPosition(), Vector2(-10, -10));

    p.rect->SetPivot({1, 1});  // keeps its anchored position, so its rectangle moves left and down
    ExpectRect(p.rect->GetWorldRect(), {100 - 600, 300 - 400, 600, 400}, "parent after pivot");
    ExpectRect(corner->GetWorldRect(), {100 - 30, 300 - 30, 20, 20}, "corner after pivot");
}

TEST_F(RectTransformTest, PositionWrittenThroughThePlainTransformMovesTheAnchoredPosition) {
    Parent p = MakeParent();
    // Anchors and pivot keep their defaults, which the sums below take as the centre. The parent's
    // centre is (100 + 200, 300 + 100) = (300, 400).
    RectTransform* rt = RectTransform::Create("knob", p.rect);
    rt->SetSizeDelta({10, 10});
    // Overlay canvas: world positions are screen pixels.
    static_cast<Transform*>(rt)->SetPosition({330, 420, 0});
    EXPECT_NEAR(rt->GetAnchoredPosition().x, 330 - 300, 1e-3f);
    EXPECT_NEAR(rt->GetAnchoredPosition().y, 420 - 400, 1e-3f);
    // The position is that of the pivot, so the rectangle starts 5, half its size, to the left and
    // below.
    ExpectRect(rt->GetWorldRect(), {325, 415, 10, 10}, "after SetPosition");
    rt->SetAnchoredPosition({0, 0});
    EXPECT_NEAR(rt->GetPosition().x, 300, 1e-3f);
    EXPECT_NEAR(rt->GetPosition().y, 400, 1e-3f);
}

TEST_F(RectTransformTest, ScaleRotationAndHitTests) {
    Parent p = MakeParent();
    RectTransform* rt = RectTransform::Create("card", p.rect);
    rt->SetSizeDelta({100, 100});  // centred at (300, 400)
    EXPECT_TRUE(rt->ContainsScreenPoint({349, 449}));
    EXPECT_FALSE(rt->ContainsScreenPoint({351, 400}));

    // Width becomes 200 and height 50 around (300, 400), so x runs from 200 to 400 and y from 375
    // to 425.
    rt->SetLocalScale({2, 0.5f, 1});
    ExpectRect(rt->GetWorldRect(), {200, 375, 200, 50}, "scaled about the pivot");
    EXPECT_TRUE(rt->ContainsScreenPoint({390, 400}));
    EXPECT_FALSE(rt->ContainsScreenPoint({300, 430}));

    rt->SetLocalScale({1, 1, 1});
    rt->SetLocalEulerAngles({0, 0, 45});
    EXPECT_TRUE(rt->ContainsScreenPoint({300, 469}));   // the diamond's top reaches ~70.7 up
    EXPECT_FALSE(rt->ContainsScreenPoint({348, 448}));  // the old corner is now outside

    // The cosine of 60 degrees is 0.5, so the half width drops from 50 to 25 and the right edge
    // lies at x = 325.
    rt->SetLocalEulerAngles({0, 60, 0});  // turned about the vertical axis: half as wide on screen
    EXPECT_TRUE(rt->ContainsScreenPoint({324, 400}));
    EXPECT_FALSE(rt->ContainsScreenPoint({326, 400}));

    rt->SetLocalEulerAngles({0, 90, 0});  // edge-on
    EXPECT_FALSE(rt->ContainsScreenPoint({300, 400}));

    rt->SetLocalEulerAngles({0, 0, 0});
    rt->SetLocalScale({0, 1, 1});  // flat
    EXPECT_FALSE(rt->ContainsScreenPoint({300, 400}));
    rt->SetLocalScale({1, 1, 0});  // flat in depth only: still covers its area
    EXPECT_TRUE(rt->ContainsScreenPoint({300, 400}));
}

TEST_F(RectTransformTest, CanvasScalesFromTheReferenceResolution) {
    struct Case {
        int w, h;
        float match;
        float scale;
        Vector2 canvasSize;
    };
    // With match 0 the scale is width / 1080, with match 1 it is height / 1920, and 0.5 takes
    // their geometric mean: ratios 2 and 1 give the square root of 2. The canvas size is the
    // screen divided by that scale, as in 3120 / 1.3333 = 2340.
    const Case cases[] = {
        {1080, 1920, 0, 1, {1080, 1920}},
        {540, 960, 0, 0.5f, {1080, 1920}},
        {1080, 2340, 0, 1, {1080, 2340}},  // a tall phone: width matched, extra height
        {1440, 3120, 0, 1440.0f / 1080, {1080, 2340}},
        {1080, 2340, 1, 2340.0f / 1920, {1080 * 1920.0f / 2340, 1920}},
        {2160, 1920, 0.5f, std::sqrt(2.0f), {2160 / std::sqrt(2.0f), 1920 / std::sqrt(2.0f)}},
    };
    for (const Case& c : cases) {
        World::Reset();
        Screen::SetSize(c.w, c.h);
        Canvas* canvas = UiBuilder::MakeCanvas();
        canvas->GetComponent<CanvasScaler>()->SetMatchWidthOrHeight(c.match);
        canvas->Refresh();
        const std::string what =
            std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
        EXPECT_NEAR(canvas->GetScaleFactor(), c.scale, 1e-4f) << what;
        Vector2 size = canvas->GetRectTransform()->GetSize();
        EXPECT_NEAR(size.x, c.canvasSize.x, 0.05f) << what;
        EXPECT_NEAR(size.y, c.canvasSize.y, 0.05f) << what;
        // In world space the canvas covers the whole screen in pixels, whatever its scale.
        ExpectRect(canvas->GetRectTransform()->GetWorldRect(),
                   {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)}, what);
    }
}

TEST_F(RectTransformTest, ScreenChangeRelaysTheCanvasAtTheNextFrame) {
    Canvas* canvas = UiBuilder::MakeCanvas();
    RectTransform* top = RectTransform::Create("topBar", canvas->GetTransform());
    top->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100});
    ExpectRect(top->GetWorldRect(), {0, 1820, 1080, 100}, "1080x1920");

    Screen::SetSize(540, 1170);  // scale 0.5, canvas 1080 x 2340 units
    World::Current().Step(1.0 / 60);
    // The bar's 100 units are 50 pixels at scale 0.5, hanging from the new top at 1170.
    ExpectRect(top->GetWorldRect(), {0, 1170 - 50, 540, 50}, "540x1170");

    Screen::SetSize(0, 0);  // no area: the layout stays as it was
    World::Current().Step(1.0 / 60);
    // This size would give a scale of 0 and a canvas of 0 / 0, so the last layout has to stand.
    ExpectRect(top->GetWorldRect(), {0, 1170 - 50, 540, 50}, "0x0");
}

}  // namespace

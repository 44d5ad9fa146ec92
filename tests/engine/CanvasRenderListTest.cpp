/*
 * Builds small canvases in memory and checks the flat list of draw commands that CanvasRenderList
 * makes from them. The fixture fixes the screen at 1080x1920, so expected positions can be written
 * as plain pixels with y growing upwards. A test adds components under the canvas, calls Build to
 * refill the list, and then reads the commands in drawing order, back to front. Bounds reduces the
 * points of commands to one box wherever only the covered area matters. Text is measured with a
 * fixed glyph width, so line breaks and centres can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/CanvasRenderList.h"
#include "engine/render/SpriteLook.h"
#include "engine/render/VectorGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiBuilder.h"

using namespace engine;
using testing_support::UiBuilder;

namespace {

// Starts inside out, with min above max, so the first point added sets all four sides. With no
// points it stays inverted, and no real rectangle compares near it.
struct Box {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
};
// Looks at points alone. A command that carries only a centre and a text adds nothing to the box.
Box Bounds(const std::vector<DrawCommand>& commands) {
    Box b;
    for (const auto& c : commands)
        for (const Vector2& p : c.points) {
            b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
            b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
        }
    return b;
}

// A fixed-width measure: every glyph 10 px wide at any size, lines 20 px.
class FixedMeasure : public TextMeasure {
public:
    // Font size and boldness are ignored. size() counts bytes, so the 10 px rule holds for the
    // ASCII strings used here: "aaa bbb" is 7 bytes and 70 px.
    float Width(const std::string& text, float, bool) const override {
        return 10.0f * static_cast<float>(text.size());
    }
    float LineHeight(float) const override { return 20; }
};

// Shares one canvas, one measure and one list per test. measure_ is declared before list_, so it
// is destroyed after the list that was given its address.
class CanvasRenderListTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);  // the reference size: one canvas unit is one pixel
        canvas_ = UiBuilder::MakeCanvas();
    }
    // A 200x100 image centred at (540, 960).
    Image* MakeImage(const std::string& sprite = "") {
        // The offset {0, 0} is taken from the canvas centre, so the image covers x 440 to 640 and
        // y 910 to 1010. Most expected numbers below start from these four edges.
        Image* image = UiBuilder::MakeImage("image", canvas_->GetTransform(), {0, 0}, {200, 100});
        image->SetSprite(sprite);
        return image;
    }
    // Rebuilds from the present state of the scene, so a test calls it again after each change.
    // The result refers to the list's own commands: read it before the next Build, or copy it as
    // the vector graphic test does.
    const std::vector<DrawCommand>& Build() {
        list_.SetMeasure(&measure_);
        // Draws this canvas alone, whereas list_.Build() without arguments takes every root
        // canvas.
        list_.Build({canvas_});
        return list_.Commands();
    }
    Canvas* canvas_ = nullptr;
    FixedMeasure measure_;
    CanvasRenderList list_;
};

// A partial fill cuts the rectangle instead of squeezing it. A quarter of 200 px is 50, which
// gives 440 to 490 from the left and 590 to 640 from the right; a fifth of 100 px from the top
// gives 990 to 1010.
TEST_F(CanvasRenderListTest, LinearFillsKeepTheShareFromTheirOrigin) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float fill;
        Box expected;
    };
    const std::vector<Case> cases{
        {Image::FillMethod::Horizontal, 0, 0.25f, {440, 910, 490, 1010}},  // from the left
        {Image::FillMethod::Horizontal, 1, 0.25f, {590, 910, 640, 1010}},  // from the right
        {Image::FillMethod::Vertical, 0, 0.5f, {440, 910, 640, 960}},      // from the bottom
        {Image::FillMethod::Vertical, 1, 0.2f, {440, 990, 640, 1010}},     // from the top
        {Image::FillMethod::Horizontal, 0, 1.0f, {440, 910, 640, 1010}},
    };
    // One image serves all cases, so each pass must set method, origin and amount; anything left
    // out would carry over from the case before.
    Image* image = MakeImage();
    image->SetType(Image::Type::Filled);
    for (const Case& c : cases) {
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(c.fill);
        const Box b = Bounds(Build());
        EXPECT_NEAR(b.minX, c.expected.minX, 0.01f) << static_cast<int>(c.method) << c.origin;
        EXPECT_NEAR(b.minY, c.expected.minY, 0.01f) << static_cast<int>(c.method) << c.origin;
        EXPECT_NEAR(b.maxX, c.expected.maxX, 0.01f) << static_cast<int>(c.method) << c.origin;
        EXPECT_NEAR(b.maxY, c.expected.maxY, 0.01f) << static_cast<int>(c.method) << c.origin;
    }
    // An empty fill gives no command at all, not one with zero area.
    image->SetFillAmount(0);
    EXPECT_TRUE(Build().empty());
}

TEST_F(CanvasRenderListTest, AVectorGraphicStandsOnItsOriginScaledToTheRectangleAndTinted) {
    // The 200x100 rectangle spans (440, 910) to (640, 1010); it holds 4 picture units of height.
    Image* holder = MakeImage();
    // The holder's own image is fully transparent and adds no command, so the counts below are
    // those of the picture's parts.
    holder->SetColor(Color::Clear());
    auto* picture = holder->GetGameObject()->AddComponent<VectorGraphic>();
    picture->SetPictureHeight(4);
    SpritePart box;
    box.shape = SpritePartShape::Box;
    box.center = {0, 1};
    box.size = {2, 2};
    box.color = Color{0.5f, 1, 1, 1};
    SpritePart hidden = box;
    // Differs from the box only in visibility. If it were drawn, the first count would be 3
    // instead of 2.
    hidden.visible = false;
    SpritePart polygon;
    polygon.shape = SpritePartShape::Polygon;
    polygon.center = {1, 3};
    polygon.points = {{0, 0}, {1, 0}, {0, 1}};
    picture->SetParts({box, hidden, polygon});
    // The picture's colour is multiplied into each part channel by channel: the box's {0.5, 1, 1,
    // 1} times {1, 0.5, 1, 1} gives {0.5, 0.5, 1, 1}.
    picture->SetColor(Color{1, 0.5f, 1, 1});

    // Feet at the bottom centre by default: 25 px a unit.
    auto commands = Build();
    ASSERT_EQ(commands.size(), 2u);
    Box b = Bounds({commands[0]});
    // The box spans -1 to 1 across and 0 to 2 up in picture units. From the origin at (540, 910)
    // that is 540 - 25 = 515 to 565, and 910 to 910 + 50 = 960.
    EXPECT_NEAR(b.minX, 515, 0.01f);
    EXPECT_NEAR(b.maxX, 565, 0.01f);
    EXPECT_NEAR(b.minY, 910, 0.01f);
    EXPECT_NEAR(b.maxY, 960, 0.01f);
    EXPECT_EQ(commands[0].color, (Color{0.5f, 0.5f, 1, 1}));
    b = Bounds({commands[1]});
    // The polygon's points are relative to its centre {1, 3}, so it begins one unit right of the
    // origin, 540 + 25, and its tip is 4 units up, 910 + 100.
    EXPECT_NEAR(b.minX, 565, 0.01f);
    EXPECT_NEAR(b.maxY, 1010, 0.01f);

    // Another origin moves it; an outline adds a grown copy behind, in the tinted outline colour.
    picture->SetPictureOrigin({0, 0.5f});
    // Outline width is in picture units as well: 0.2 times 25 px grows the copy by 5 px on each
    // side.
    picture->SetOutlineWidth(0.2f);
    picture->SetOutlineColor(Color{0.2f, 0.2f, 0.2f, 1});
    // Black tint turns every channel but alpha to 0, in the outline colour too, which is why all
    // four commands must come out as plain black.
    picture->SetColor(Color{0, 0, 0, 1});
    commands = Build();
    ASSERT_EQ(commands.size(), 4u);
    b = Bounds({commands[0]});
    // The origin is a share of the rectangle, so {0, 0.5} is the point (440, 960). The box reaches
    // 25 px left of it and its outline 5 px more, 410. The first command is this grown copy,
    // because the outline has to lie behind its part.
    EXPECT_NEAR(b.minX, 440 - 25 - 5, 0.01f);
    EXPECT_NEAR(b.minY, 960 - 5, 0.01f);
    for (const DrawCommand& c : commands) EXPECT_EQ(c.color, (Color{0, 0, 0, 1}));

    // Disabling the component removes fills and outlines alike.
    picture->SetEnabled(false);
    EXPECT_TRUE(Build().empty());
}

// The two straight cuts run through the centre (540, 960) and are held to 0.01 px. The rim is a
// curve given by points, so its extremes get half a pixel of tolerance.
TEST_F(CanvasRenderListTest, RadialFillSweepsFromItsOriginInItsDirection) {
    Image* image = MakeImage("circle");
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(0);  // bottom
    // A quarter of the full turn is 90 degrees.
    image->SetFillAmount(0.25f);
    image->SetFillClockwise(true);
    // A quarter clockwise from the bottom is the lower-left quarter.
    Box b = Bounds(Build());
    EXPECT_NEAR(b.maxX, 540, 0.01f);
    EXPECT_NEAR(b.maxY, 960, 0.01f);
    EXPECT_NEAR(b.minX, 440, 0.5f);
    EXPECT_NEAR(b.minY, 910, 0.5f);
    // Only the direction changes, so the sector is mirrored about x = 540 while its upper limit
    // stays at 960.
    image->SetFillClockwise(false);  // the lower-right quarter
    b = Bounds(Build());
    EXPECT_NEAR(b.minX, 540, 0.01f);
    EXPECT_NEAR(b.maxX, 640, 0.5f);
    EXPECT_NEAR(b.maxY, 960, 0.01f);
    image->SetFillAmount(0.75f);
    image->SetFillOrigin(2);  // top, counter-clockwise: left half and the lower-right quarter
    // The box is the whole rectangle although the upper-right quarter is empty: the left half
    // reaches 440, 910 and 1010, and the lower-right quarter reaches 640.
    b = Bounds(Build());
    EXPECT_NEAR(b.minX, 440, 0.5f);
    EXPECT_NEAR(b.minY, 910, 0.5f);
    EXPECT_NEAR(b.maxX, 640, 0.5f);
    EXPECT_NEAR(b.maxY, 1010, 0.5f);
    // Fewer than three points enclose no area, so a sweep must not leave such slivers in the list.
    for (const auto& c : Build()) EXPECT_GE(c.points.size(), 3u);
}

// A group's alpha is multiplied into each graphic below it and does not replace the graphic's own:
// the image's 0.8 becomes 0.4, and the opaque label becomes 0.5. At alpha 0 the subtree gives no
// commands.
TEST_F(CanvasRenderListTest, CanvasGroupsFadeEverythingBelowThem) {
    RectTransform* panel = RectTransform::Create("panel", canvas_->GetTransform());
    auto* group = panel->GetGameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Image* image = UiBuilder::MakeImage("img", panel, {0, 0}, {100, 100});
    image->SetColor(Color{1, 0, 0, 0.8f});
    auto* label = RectTransform::Create("label", panel)->GetGameObject()->AddComponent<Text>();
    label->SetText("Hi");
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_NEAR(commands[0].color.a, 0.4f, 1e-5f);
    // The label was created after the image under the same panel, so its command comes second.
    EXPECT_EQ(commands[1].kind, DrawKind::Text);
    EXPECT_NEAR(commands[1].color.a, 0.5f, 1e-5f);
    group->SetAlpha(0);
    EXPECT_TRUE(Build().empty());
}

// Order in the list is the drawing order. Within a canvas a later sibling follows an earlier one,
// and the canvas with sort order 5 comes after the whole of the default one.
TEST_F(CanvasRenderListTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    MakeImage()->SetColor(Color::Red());
    UiBuilder::MakeImage("second", canvas_->GetTransform(), {0, 0}, {10, 10})->SetColor(Color::Green());
    Canvas* top = UiBuilder::MakeCanvas("Top", 5);
    UiBuilder::MakeImage("onTop", top->GetTransform(), {0, 0}, {10, 10})->SetColor(Color::Blue());
    // The list gets no measure here, since the scene holds images only.
    list_.Build();  // every root canvas, in draw order
    const auto& commands = list_.Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].color, Color::Red());
    EXPECT_EQ(commands[1].color, Color::Green());
    EXPECT_EQ(commands[2].color, Color::Blue());
}

// Covers wrapping at spaces, the placing of the block of lines, and explicit line breaks. Each
// line becomes its own text command, positioned by its centre.
TEST_F(CanvasRenderListTest, TextWrapsToItsRectangleAndAligns) {
    RectTransform* rt = RectTransform::Create("label", canvas_->GetTransform());
    rt->SetSizeDelta({100, 100});  // x 490 to 590, y 910 to 1010
    auto* text = rt->GetGameObject()->AddComponent<Text>();
    text->SetText("aaa bbb ccc");  // 110 px in one line: too wide, wraps after "bbb"
    // The expected point is the centre of the first line. The second follows from it.
    struct Case {
        TextAlignment alignment;
        float firstCenterX;
        float firstCenterY;
    };
    // Lines: "aaa bbb" (70 px), "ccc" (30 px); 20 px each.
    const std::vector<Case> cases{
        {TextAlignment::TopLeft, 490 + 35, 1010 - 10},
        {TextAlignment::Center, 540, 960 + 10},
        {TextAlignment::BottomRight, 590 - 35, 910 + 30},
    };
    for (const Case& c : cases) {
        text->SetAlignment(c.alignment);
        const auto& commands = Build();
        ASSERT_EQ(commands.size(), 2u);
        // The space at the break belongs to neither line; otherwise "ccc" would be 40 px wide and
        // its centre would shift.
        EXPECT_EQ(commands[0].text, "aaa bbb");
        EXPECT_EQ(commands[1].text, "ccc");
        EXPECT_NEAR(commands[0].center.x, c.firstCenterX, 0.01f) << static_cast<int>(c.alignment);
        // The two lines make a block 40 px high. Centred on 960, it spans 940 to 980, so the first
        // line's centre is 970. At the bottom it spans 910 to 950 and the first centre is 940.
        EXPECT_NEAR(commands[0].center.y, c.firstCenterY, 0.01f) << static_cast<int>(c.alignment);
        EXPECT_NEAR(commands[1].center.y, commands[0].center.y - 20, 0.01f);
    }
    // At 10 px a character both words would fit side by side, so the break here comes from the
    // newline alone.
    text->SetText("one\ntwo");
    const auto& lines = Build();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "two");
}

// Markup splits one line into stretches, one command each. Tags are not drawn and take no width,
// while the spaces beside them stay with their stretch.
TEST_F(CanvasRenderListTest, RichTextStretchesKeepTheirStyleAndSitSideBySide) {
    RectTransform* rt = RectTransform::Create("label", canvas_->GetTransform());
    // Wide enough for all 130 px of visible text, so nothing wraps and the split comes only from
    // the tags.
    rt->SetSizeDelta({400, 100});
    auto* text = rt->GetGameObject()->AddComponent<Text>();
    text->SetColor(Color::White());
    text->SetText("Get <color=#FFFF00><b>200</b></color> coins");
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].text, "Get ");
    EXPECT_EQ(commands[1].text, "200");
    EXPECT_TRUE(commands[1].bold);
    // The tag's colour replaces the label's white instead of being multiplied with it.
    EXPECT_EQ(commands[1].color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(commands[2].text, " coins");
    // Each stretch starts where the one before it ends.
    EXPECT_NEAR(commands[1].center.x - commands[0].center.x, (40 + 30) * 0.5f, 0.01f);
    EXPECT_NEAR(commands[2].center.x - commands[1].center.x, (30 + 60) * 0.5f, 0.01f);
    // Light text gets a rim; dark text does not.
    EXPECT_GT(commands[0].outline.a, 0);
    text->SetColor(Color::Black());
    text->SetText("dark");
    EXPECT_EQ(Build()[0].outline.a, 0);
}

// A raw image passes its texture name in the command's text field and its texture rectangle
// unchanged, even where the width of 4 goes beyond 1.
TEST_F(CanvasRenderListTest, RawImagesKeepTheirTextureRectangle) {
    RectTransform* rt = RectTransform::Create("ribbon", canvas_->GetTransform());
    rt->SetSizeDelta({200, 100});
    auto* raw = rt->GetGameObject()->AddComponent<RawImage>();
    raw->SetTexture("stripe");
    raw->SetUvRect({0.25f, 0, 4, 1});
    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, DrawKind::Image);
    EXPECT_EQ(commands[0].text, "stripe");
    EXPECT_EQ(commands[0].uv, (Rect{0.25f, 0, 4, 1}));
    ASSERT_EQ(commands[0].points.size(), 4u);
    EXPECT_EQ(commands[0].points[0], (Vector2{440, 910}));  // bottom-left first
    // Index 2 is the corner opposite index 0, so these two points fix the whole rectangle around
    // (540, 960).
    EXPECT_EQ(commands[0].points[2], (Vector2{640, 1010}));
}

// The shape is derived from the sprite's name alone. Both spellings of a button lead to the same
// shape, an empty name gives the plain rectangle, and "icon_coin" gets its own shape while
// "icon_key" falls to the rounded one.
TEST_F(CanvasRenderListTest, ButtonsAreRaisedAndShapesFollowTheSpriteName) {
    struct Case {
        const char* sprite;
        SpriteShape shape;
    };
    const std::vector<Case> cases{
        {"", SpriteShape::Rectangle},          {"btn_fight", SpriteShape::Button},
        {"Button_Close", SpriteShape::Button}, {"panel_settings", SpriteShape::Panel},
        {"background", SpriteShape::Panel},    {"bar_fill", SpriteShape::Capsule},
        {"circle", SpriteShape::Ellipse},      {"icon_coin", SpriteShape::Coin},
        {"icon_key", SpriteShape::Rounded},
    };
    for (const Case& c : cases) EXPECT_EQ(SpriteLook::Resolve(c.sprite), c.shape) << c.sprite;

    // A button takes several commands, so the face is looked up by its exact colour and not by its
    // position in the list.
    MakeImage("btn_play")->SetColor(Color{0.2f, 0.6f, 1, 1});
    const auto& commands = Build();
    ASSERT_GE(commands.size(), 3u);
    // The face is drawn over a darker lip that reaches lower than it.
    const auto face = std::find_if(commands.begin(), commands.end(), [](const DrawCommand& c) {
        return c.color == Color{0.2f, 0.6f, 1, 1};
    });
    ASSERT_NE(face, commands.end());
    const Box faceBox = Bounds({*face});
    const Box all = Bounds(commands);
    // The overall box includes the face, so it can be lower only if another command reaches below
    // it. The face keeps the rectangle's top edge at 1010.
    EXPECT_LT(all.minY, faceBox.minY);
    EXPECT_NEAR(faceBox.maxY, 1010, 0.01f);
}

}  // namespace

/*
 * Checks how UI controls turn what they are given into what they show: markup into styled text
 * runs, and numbers into clamped slider and fill values. The parser is tested directly first and
 * then through a label, which builds its runs from its text, colour, size and rich flag. The
 * slider is laid out under a canvas so that its fill can be measured as a real rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiBuilder.h"

using namespace engine;

namespace {

class UiControlsTest : public testing_support::EngineTest {};

TEST_F(UiControlsTest, RichTextTagsBecomeRuns) {
    const Color base = Color::White();
    auto runs = RichText::Parse("Get <color=#FF0000>100</color> coins <b>now</b>!", base, 40);
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0], (TextRun{"Get ", base, 40, false, false}));
    EXPECT_EQ(runs[1], (TextRun{"100", Color(1, 0, 0, 1), 40, false, false}));
    EXPECT_EQ(runs[2].text, " coins ");
    EXPECT_EQ(runs[3], (TextRun{"now", base, 40, true, false}));
    EXPECT_EQ(runs[4].text, "!");

    // Nested tags, sizes in pixels, percent and relative, short and long hex, names.
    runs = RichText::Parse(
        "<size=60><i>a<size=50%>b</size></i></size><size=+4>c</size><color=\"yellow\">d</color>"
        "<COLOR=#0F08>e</COLOR><color=#11223344>f</color>",
        base, 40);
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0], (TextRun{"a", base, 60, false, true}));
    EXPECT_EQ(runs[1], (TextRun{"b", base, 30, false, true}));
    EXPECT_EQ(runs[2], (TextRun{"c", base, 44, false, false}));
    EXPECT_EQ(runs[3].color, Color(1, 1, 0, 1));
    EXPECT_EQ(runs[4].color, Color(0, 1, 0, 136.0f / 255));
    EXPECT_NEAR(runs[5].color.r, 0x11 / 255.0f, 1e-6f);
    EXPECT_NEAR(runs[5].color.a, 0x44 / 255.0f, 1e-6f);
}

TEST_F(UiControlsTest, TextThatIsNotAKnownTagStaysAsWritten) {
    const char* cases[] = {"a < b > c",   "<unknown>x", "</b>x",   "<color=#GG0000>x</color>",
                           "<size=abc>x", "<color=>x",  "half <b", "<size=-5%>x"};
    for (const char* text : cases) {
        auto runs = RichText::Parse(text, Color::White(), 40);
        // The runs are joined because the check is that no character is lost, however the parser
        // splits the text.
        std::string joined;
        for (auto& r : runs) joined += r.text;
        // "</color>" and "</size>" close nothing here and stay too.
        EXPECT_EQ(joined, text) << text;
        EXPECT_EQ(RichText::Strip(text), text) << text;
    }
    EXPECT_EQ(RichText::Strip("<b>Lv.</b> <color=#00FF00>7</color>"), "Lv. 7");
    EXPECT_TRUE(RichText::Parse("", Color::White(), 40).empty());
}

TEST_F(UiControlsTest, LabelRunsFollowTextColourAndRichFlag) {
    RectTransform* rt = RectTransform::Create("label");
    auto* label = rt->GetGameObject()->AddComponent<Text>();
    label->SetText("<b>5</b>");
    label->SetFontSize(50);
    ASSERT_EQ(label->Runs().size(), 1u);
    EXPECT_TRUE(label->Runs()[0].bold);
    EXPECT_EQ(label->GetText(), "<b>5</b>");  // kept as written
    EXPECT_EQ(label->VisibleText(), "5");

    label->SetColor(Color::Red());
    // Runs without a colour tag take the label's colour, so changing it after the text was set
    // must reach them as well.
    EXPECT_EQ(label->Runs()[0].color, Color::Red());
    label->SetRichText(false);
    ASSERT_EQ(label->Runs().size(), 1u);
    // With rich text off the markup is plain text: one run that holds the tags as written, with no
    // style.
    EXPECT_EQ(label->Runs()[0].text, "<b>5</b>");
    EXPECT_FALSE(label->Runs()[0].bold);
    EXPECT_EQ(label->Runs()[0].fontSize, 50);
}

TEST_F(UiControlsTest, SliderKeepsItsValueInRangeAndStretchesItsFill) {
    Canvas* canvas = testing_support::UiBuilder::MakeCanvas();
    RectTransform* bar = RectTransform::Create("bar", canvas->GetTransform());
    bar->SetSizeDelta({200, 20});
    RectTransform* fill = RectTransform::Create("fill", bar);
    // With no size of its own, the fill's width comes from the slider value alone: 0.25 of the
    // bar's 200 is 50.
    fill->SetSizeDelta({0, 0});
    auto* slider = bar->GetGameObject()->AddComponent<Slider>();
    slider->SetFillRect(fill);

    struct Case {
        float set, value, fillWidth;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Values outside the default range of 0 to 1 are clamped, infinity included. NaN compares
    // false with everything, so a plain clamp could let it through; here it must become 0.
    for (const Case& c :
         {Case{0.25f, 0.25f, 50}, Case{1.5f, 1, 200}, Case{-3, 0, 0}, Case{nan, 0, 0}, Case{inf, 1, 200}}) {
        slider->SetValue(c.set);
        EXPECT_EQ(slider->GetValue(), c.value) << c.set;
        EXPECT_NEAR(fill->GetWorldRect().width, c.fillWidth, 1e-3f) << c.set;
        // The left edge stays at 440 whatever the value, so only the right edge moves.
        EXPECT_NEAR(fill->GetWorldRect().x, 440, 1e-3f) << "fill grows from the left";
    }

    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    // Whole numbers round to the nearest, so 6.6 becomes 7. The normalised value follows the
    // rounded one: 7 / 10 = 0.7, and 0.7 * 200 = 140.
    slider->SetValue(6.6f);
    EXPECT_EQ(slider->GetValue(), 7);
    EXPECT_NEAR(slider->GetNormalizedValue(), 0.7f, 1e-6f);
    EXPECT_NEAR(fill->GetWorldRect().width, 140, 1e-3f);

    // Lowering the maximum pulls the stored 7 down to 0. The range is now empty, and the
    // normalised value must be 0 rather than the NaN of 0 / 0.
    slider->SetMaxValue(0);  // both ends equal
    EXPECT_EQ(slider->GetValue(), 0);
    EXPECT_EQ(slider->GetNormalizedValue(), 0);
}

TEST_F(UiControlsTest, ImageFillAmountStaysInRange) {
    auto* image = RectTransform::Create("img")->GetGameObject()->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    // The amount is a share from 0 to 1. Out-of-range input is moved to the nearer end, and NaN
    // counts as empty.
    for (auto [in, out] : {std::pair{0.3f, 0.3f},
                           {-1.0f, 0.0f},
                           {2.0f, 1.0f},
                           {std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
        image->SetFillAmount(in);
        EXPECT_EQ(image->GetFillAmount(), out);
    }
}

}  // namespace

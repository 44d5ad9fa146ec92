/*
 * Feeds the static vector, colour and collection helpers small inputs and compares the results
 * with values worked out by hand. The inputs lean towards the edges: zero divisors, halves,
 * channels past their range, null and empty collections. Helpers that draw random numbers are
 * checked either by statistics over many draws or by reseeding engine::Random, which replays the
 * same sequence. The last test switches the current culture to show that number formatting follows
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Culture.h"
#include "engine/core/Random.h"
#include "game/framework/extensions/CollectionExtensions.h"
#include "game/framework/extensions/ColorExtensions.h"
#include "game/framework/extensions/VectorExtensions.h"
#include "tests/support/EngineTest.h"

using com::zelk::extensions::collections::CollectionExtensions;
using com::zelk::extensions::colors::ColorExtensions;
using com::zelk::extensions::vector::VectorExtensions;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace {

class ValueExtensionsTest : public testing_support::EngineTest {};

TEST_F(ValueExtensionsTest, VectorComponents) {
    const Vector3 v{1, 2, 3};
    EXPECT_EQ(VectorExtensions::WithY(v, 9), (Vector3{1, 9, 3}));
    EXPECT_EQ(VectorExtensions::AddZ(v, 1), (Vector3{1, 2, 4}));
    EXPECT_EQ(VectorExtensions::WithX(Vector2{1, 2}, 5), (Vector2{5, 2}));
    EXPECT_EQ(VectorExtensions::AddY(Vector2{1, 2}, 5), (Vector2{1, 7}));
    EXPECT_EQ(VectorExtensions::InvertX(v), (Vector3{-1, 2, 3}));
    EXPECT_EQ(VectorExtensions::Multiply(v, 2), (Vector3{2, 4, 6}));
    EXPECT_EQ(VectorExtensions::Divide(Vector2{2, 4}, 2), (Vector2{1, 2}));
    // Division by zero is passed through as float division, so 1 / 0 gives infinity and no
    // exception.
    EXPECT_TRUE(std::isinf(VectorExtensions::Divide(v, 0).x));
    // The result points from the first vector to the second, target minus start: 2 - 1 = 1, 2 - 2
    // = 0, 2 - 3 = -1.
    EXPECT_EQ(VectorExtensions::To(v, Vector3{2, 2, 2}), (Vector3{1, 0, -1}));
}

TEST_F(ValueExtensionsTest, VectorSnapClampProject) {
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding halves away from
    // zero would give 3 for the first.
    EXPECT_EQ(VectorExtensions::Snap(Vector2{2.5f, 3.5f}, 1), (Vector2{2, 4}));
    // Each axis is divided by the step, rounded and scaled back: 1.2 / 0.5 = 2.4 gives 2 steps, or
    // 1; -0.75 / 0.5 = -1.5 gives -2 steps, or -1.
    EXPECT_EQ(VectorExtensions::Snap(Vector3{1.2f, -0.75f, 5}, 0.5f), (Vector3{1, -1, 5}));
    const Vector3 longV{3, 4, 0};
    EXPECT_EQ(VectorExtensions::ClampMagnitude(longV, 10), longV);
    // The length of (3, 4, 0) is 5, so clamping to 1 scales x to 3 / 5 = 0.6 and keeps the
    // direction.
    const Vector3 clamped = VectorExtensions::ClampMagnitude(longV, 1);
    EXPECT_NEAR(clamped.Magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(clamped.x, 0.6f, 1e-6f);
    EXPECT_NEAR(VectorExtensions::ClampMagnitude(Vector2{0, 5}, 2).y, 2.0f, 1e-6f);
    // The normal has length 2 on purpose. Dot product 4 over squared length 4 removes exactly one
    // normal, leaving y at 0; without that division y would end at 2 - 8 = -6.
    EXPECT_EQ(VectorExtensions::ProjectOnPlane(Vector3{1, 2, 3}, Vector3{0, 2, 0}), (Vector3{1, 0, 3}));
    // A zero normal defines no plane, so the vector comes back as it was instead of turning into
    // NaN through 0 / 0.
    EXPECT_EQ(VectorExtensions::ProjectOnPlane(Vector3{1, 2, 3}, Vector3{}), (Vector3{1, 2, 3}));
    // A gap of 0.0005 on one axis still counts as equal, while 0.001 no longer does.
    EXPECT_TRUE(VectorExtensions::Approximately(Vector3{1, 1, 1}, Vector3{1, 1, 1.0005f}));
    EXPECT_FALSE(VectorExtensions::Approximately(Vector2{0, 0}, Vector2{0.001f, 0}));
}

TEST_F(ValueExtensionsTest, RandomInsideRadiusFillsTheDisc) {
    int inner = 0;
    // Picking the radius uniformly would put about half of the points in the inner disc and fail.
    // With 2000 draws the standard deviation of the share is about 0.01, so the 0.05 margin leaves
    // room for chance.
    for (int i = 0; i < 2000; ++i) {
        const Vector2 p = VectorExtensions::RandomInsideRadius(3);
        ASSERT_LE(p.Magnitude(), 3.0f + 1e-5f);
        if (p.Magnitude() < 1.5f) ++inner;
    }
    // A quarter of the area lies inside half the radius.
    EXPECT_NEAR(inner / 2000.0, 0.25, 0.05);
}

TEST_F(ValueExtensionsTest, ColorChannels) {
    const Color c{0.5f, 0.25f, 0.9f, 0.4f};
    EXPECT_EQ(ColorExtensions::WithA(c, 1), (Color{0.5f, 0.25f, 0.9f, 1}));
    EXPECT_EQ(ColorExtensions::SetAlpha(c, 0), ColorExtensions::WithA(c, 0));
    EXPECT_EQ(ColorExtensions::WithG(c, 1).g, 1);
    // The amount is added to red, green and blue and capped at 1: 0.9 + 0.2 ends at 1.0. Alpha is
    // left alone.
    const Color bright = ColorExtensions::Brighten(c, 0.2f);
    EXPECT_FLOAT_EQ(bright.r, 0.7f);
    EXPECT_FLOAT_EQ(bright.b, 1.0f);
    EXPECT_FLOAT_EQ(bright.a, 0.4f);
    // 0.25 - 0.3 would be negative, so the channel stops at 0.
    EXPECT_FLOAT_EQ(ColorExtensions::Darken(c, 0.3f).g, 0.0f);
    // Unlike Brighten, Multiply does not cap: 0.9 * 2 stays 1.8.
    EXPECT_FLOAT_EQ(ColorExtensions::Multiply(c, 2.0f).b, 1.8f);
    EXPECT_FLOAT_EQ(ColorExtensions::Multiply(c, 2.0f).a, 0.4f);
    // The blend factor is limited to 1; extrapolating with 2 would give channels of 2.
    EXPECT_EQ(ColorExtensions::Blend(Color::Black(), Color::White(), 2), Color::White());
    // With only red set, the gray level is red's own weight. A plain average would give 0.333.
    const Color gray = ColorExtensions::ToGray(Color{1, 0, 0, 0.5f});
    EXPECT_FLOAT_EQ(gray.g, 0.299f);
    EXPECT_FLOAT_EQ(gray.a, 0.5f);
    EXPECT_TRUE(ColorExtensions::Approximately(c, Color{0.505f, 0.25f, 0.9f, 0.4f}));
    EXPECT_FALSE(ColorExtensions::Approximately(c, Color{0.5f, 0.25f, 0.9f, 0.42f}));
}

TEST_F(ValueExtensionsTest, HsvRoundTripsAndBrightColours) {
    // The list includes yellow, where two channels tie for the maximum, and a gray, which has no
    // saturation and so no defined hue.
    const Color colours[] = {{1, 0, 0},          {0, 1, 0}, {0, 0, 1},
                             {0.2f, 0.4f, 0.6f}, {1, 1, 0}, {0.3f, 0.3f, 0.3f}};
    for (const Color& c : colours) {
        float h, s, v;
        ColorExtensions::ToHSV(c, h, s, v);
        EXPECT_TRUE(ColorExtensions::Approximately(ColorExtensions::FromHSV(h, s, v), c, 1e-4f))
            << c.r << " " << c.g << " " << c.b;
    }
    float h, s, v;
    ColorExtensions::ToHSV(Color{0, 1, 0}, h, s, v);
    // Hue is measured in whole turns, not degrees: green at 120 of 360 is 1/3.
    EXPECT_NEAR(h, 1.0f / 3.0f, 1e-6f);
    // A value above 1 is kept, so colours brighter than white survive the conversion.
    const Color hdr = ColorExtensions::FromHSV(0, 1, 2, 0.5f);
    EXPECT_EQ(hdr, (Color{2, 0, 0, 0.5f}));
    // Hue 1 is a full turn and has to land on the same red as hue 0.
    EXPECT_TRUE(ColorExtensions::Approximately(ColorExtensions::FromHSV(1.0f, 1, 1), Color{1, 0, 0}));
}

TEST_F(ValueExtensionsTest, RandomColourDrawsRedGreenBlueThenAlpha) {
    engine::Random::InitState(7);
    // Declarators are evaluated one after another, so the draws are certain to come in the order
    // r, g, b, a.
    const float r = engine::Random::Value(), g = engine::Random::Value(), b = engine::Random::Value(),
                a = engine::Random::Value();
    engine::Random::InitState(7);
    EXPECT_EQ(ColorExtensions::RandomColor(true), (Color{r, g, b, a}));
    engine::Random::InitState(7);
    EXPECT_EQ(ColorExtensions::RandomColor(), (Color{r, g, b, 1}));
}

TEST_F(ValueExtensionsTest, CollectionsEmptyAddRemoveCopy) {
    const std::vector<int>* none = nullptr;
    std::vector<int> v{1, 2, 2, 3, 4};
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(none));
    EXPECT_FALSE(CollectionExtensions::IsNotEmpty(none));
    EXPECT_TRUE(CollectionExtensions::IsNotEmpty(v));
    EXPECT_TRUE(CollectionExtensions::IsNullOrEmpty(std::vector<int>{}));

    CollectionExtensions::AddRange(v, none);
    CollectionExtensions::AddRange(v, std::list<int>{5, 6});
    EXPECT_EQ(v, (std::vector<int>{1, 2, 2, 3, 4, 5, 6}));
    // The source is also the target, so growing it may invalidate iterators into it. Seven
    // elements must become fourteen.
    CollectionExtensions::AddRange(v, v);
    EXPECT_EQ(v.size(), 14u);

    std::vector<int> w{1, 2, 2, 3, 4};
    CollectionExtensions::RemoveWhere(w, [](int x) { return x % 2 == 0; });
    EXPECT_EQ(w, (std::vector<int>{1, 3}));
    // Calling an empty std::function would throw std::bad_function_call, so an empty predicate has
    // to remove nothing.
    std::function<bool(int)> nothing;
    CollectionExtensions::RemoveWhere(w, nothing);
    EXPECT_EQ(w, (std::vector<int>{1, 3}));
    // Set elements are const and cannot be shifted as in a vector, so this covers removal from a
    // node-based container.
    std::set<int> s{1, 2, 3, 4};
    CollectionExtensions::RemoveWhere(s, [](int x) { return x > 2; });
    EXPECT_EQ(s, (std::set<int>{1, 2}));

    // The old contents must go: appending would leave 9, 9, 1, 3.
    std::list<int> dest{9, 9};
    CollectionExtensions::CopyTo(w, dest);
    EXPECT_EQ(dest, (std::list<int>{1, 3}));
}

TEST_F(ValueExtensionsTest, GetRandomAndShuffle) {
    std::vector<int> empty;
    // Caught by hand rather than with EXPECT_THROW because the message is checked too.
    try {
        CollectionExtensions::GetRandom(empty);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Collection is empty.");
    }
    const std::vector<int>* none = nullptr;
    EXPECT_THROW(CollectionExtensions::GetRandom(none), std::logic_error);

    const std::list<std::string> names{"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(CollectionExtensions::GetRandom(names));
    EXPECT_EQ(seen.size(), 3u);

    std::vector<int> deck(20);
    for (int i = 0; i < 20; ++i) deck[static_cast<size_t>(i)] = i;
    std::vector<int> shuffled = deck;
    CollectionExtensions::Shuffle(shuffled);
    EXPECT_NE(shuffled, deck);
    // Sorting back to the original deck proves that no element was lost or doubled.
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, deck);
    // The same seed gives the same order.
    engine::Random::InitState(99);
    std::vector<int> again = deck;
    CollectionExtensions::Shuffle(again);
    engine::Random::InitState(99);
    std::vector<int> twice = deck;
    CollectionExtensions::Shuffle(twice);
    EXPECT_EQ(again, twice);
}

TEST_F(ValueExtensionsTest, JoinToString) {
    EXPECT_EQ(CollectionExtensions::JoinToString(std::vector<int>{1, -2, 3}), "1, -2, 3");
    EXPECT_EQ(CollectionExtensions::JoinToString(std::vector<std::string>{"a", "b"}, "|"), "a|b");
    EXPECT_EQ(CollectionExtensions::JoinToString(std::vector<bool>{true, false}), "True, False");
    EXPECT_EQ(CollectionExtensions::JoinToString(std::vector<int>{}), "");
    // Under this culture the decimal mark is a comma, so the call passes "; " to keep separators
    // and decimals apart.
    engine::Culture::SetCurrent(engine::Culture("de-DE", ",", "."));
    EXPECT_EQ(CollectionExtensions::JoinToString(std::vector<float>{1.5f, 0.1f}, "; "), "1,5; 0,1");
}

}  // namespace

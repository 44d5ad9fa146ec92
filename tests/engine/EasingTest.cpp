/*
 * Checks the easing curves as plain functions from progress to value, and the conversion between
 * curves and their names. Rules that hold for every curve loop over one table, while exact values
 * are checked for selected curves against worked-out numbers. Unset is treated as a curve of its
 * own when named and as OutQuad when evaluated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Easing.h"

using namespace engine;

namespace {

// A curve has to be listed here to be covered by the end-point and name tests.
constexpr Ease kAll[] = {
    Ease::Unset,      Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,
    Ease::OutQuad,    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,
    Ease::OutQuart,   Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,
    Ease::OutExpo,    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,
    Ease::OutBounce,  Ease::InOutBounce,
};

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (Ease e : kAll) {
        SCOPED_TRACE(std::string(Easing::Name(e)));
        // The start has the looser tolerance: an exponential such as 2^(10(t - 1)) is 2^-10, about
        // 0.00098, at t = 0 and not exactly 0.
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-3f);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-5f);
        // Out of range input is held at the ends; NaN reads as the start.
        EXPECT_NEAR(Easing::Evaluate(e, -3.0f), Easing::Evaluate(e, 0.0f), 1e-6f);
        EXPECT_NEAR(Easing::Evaluate(e, 7.0f), 1.0f, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(e, std::nanf("")), Easing::Evaluate(e, 0.0f), 1e-6f);
    }
}

TEST(EasingTest, MidpointsAndShapes) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The in-out curves run the in shape at double speed and half height: InOutQuad at 0.25 is 0.5
    // squared, halved, so 0.125. OutBounce first touches 1 at 1/2.75, and OutExpo at 0.5 is 1 -
    // 1/32.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Unset, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 1 - std::cos(0.25f * 3.14159265f)},
        {Ease::OutBounce, 1 / 2.75f, 1.0f},
        {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::OutExpo, 0.5f, 1 - std::pow(2.0f, -5.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Easing::Name(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EasingTest, BackCurvesUseTheirOvershoot) {
    // Out-back: 1 + (s + 1)(t - 1)^3 + s(t - 1)^2, peaking above 1 before it settles.
    for (float s : {1.70158f, 3.0f, 4.0f}) {
        const float t = 0.6f;
        const float u = t - 1;
        // With s = 1.70158 and u = -0.4 this is 1 - 0.1729 + 0.2723, about 1.099, already past the
        // target.
        EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, t, s), 1 + (s + 1) * u * u * u + s * u * u, 1e-5f);
    }
    // A larger s gives a higher peak: about 1.162 against 1.080 at t = 0.7.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f, 3.0f), Easing::Evaluate(Ease::OutBack, 0.7f, 1.70158f));
    // In-back draws back below 0 before it moves.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f, 5.0f), 0.0f);
    EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(EasingTest, NamesRoundTripAndUnknownNamesFail) {
    for (Ease e : kAll) {
        // Starts at a value other than most names give, so a parse that wrote nothing would be
        // noticed.
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(Easing::TryParse(Easing::Name(e), parsed)) << Easing::Name(e);
        EXPECT_EQ(parsed, e);
    }
    Ease out = Ease::InBack;
    // Lower case is not accepted, and a failed parse leaves the output at InBack.
    EXPECT_FALSE(Easing::TryParse("outquad", out));
    EXPECT_FALSE(Easing::TryParse("", out));
    EXPECT_EQ(out, Ease::InBack);
    EXPECT_EQ(Easing::Resolve(Ease::Unset), Ease::OutQuad);
}

}  // namespace

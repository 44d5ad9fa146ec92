// The prize wheel: the weighted draw, the turn that stops with the chosen piece under the pointer, and
// its events, which fire once per spin and are gone afterwards.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpinWheel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

using namespace engine;
using testing_support::UiDriver;

namespace {

// Holds one canvas and a pointer to the current wheel. MakeWheel can be called again within a
// test, after which wheel_ refers to the new wheel.
class SpinWheelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        canvas_ = testing_support::UiBuilder::MakeCanvas();
        MakeWheel();
    }
    void MakeWheel() {
        GameObject* object = GameObject::Create("Wheel", canvas_->GetTransform());
        object->AddComponent<RectTransform>();
        wheel_ = object->AddComponent<SpinWheel>();
        GameObject* container = GameObject::Create("Pieces", object->GetTransform());
        wheel_->PieceContainer = container->AddComponent<RectTransform>();
        // The chances add up to 4, so the draw gives the pieces 1/4, 1/4, 1/2 and nothing. The 400
        // piece is there to catch a win by a zero chance, and the differing amounts tell the three
        // pieces labelled Coin apart.
        wheel_->Pieces = {{"Coin", 100, 1}, {"Card", 1, 1}, {"Coin", 200, 2}, {"Coin", 400, 0}};
        UiDriver::RunFrames(1);
    }
    // Spins and runs until the wheel stands; the pieces the end reported.
    std::vector<SpinWheelPiece> SpinToEnd() {
        // The listener writes into this local by reference, so the spin has to end before the
        // function returns. Running half a second past SpinDuration leaves room for that.
        std::vector<SpinWheelPiece> ended;
        wheel_->OnSpinEnd().AddListener(*wheel_, [&](const SpinWheelPiece& p) { ended.push_back(p); });
        wheel_->Spin();
        UiDriver::RunSeconds(wheel_->SpinDuration + 0.5);
        return ended;
    }

    Canvas* canvas_ = nullptr;
    SpinWheel* wheel_ = nullptr;
};

TEST_F(SpinWheelTest, TheDrawFollowsTheChancesAndNeverPicksAZeroChance) {
    std::mt19937 generator(7);
    const std::vector<SpinWheelPiece> pieces = {
        {"a", 0, 1}, {"b", 0, 3}, {"c", 0, 0}, {"d", 0, -2}, {"e", 0, 4}};
    std::map<size_t, int> wins;
    constexpr int kDraws = 40000;
    // The draw returns an optional index. It can be dereferenced here because the positive chances
    // add up to 8.
    for (int i = 0; i < kDraws; ++i) ++wins[*SpinWheel::PickWeighted(pieces, generator)];
    // Looking up with count keeps the map from gaining an entry, which the subscript operator
    // would add.
    EXPECT_EQ(wins.count(2), 0u);
    EXPECT_EQ(wins.count(3), 0u);
    // Shares 1/8, 3/8 and 4/8 within a wide band.
    EXPECT_NEAR(wins[0] / double(kDraws), 0.125, 0.02);
    // Of 40000 draws about 15000 should land here, and the band allows 800 either way.
    EXPECT_NEAR(wins[1] / double(kDraws), 0.375, 0.02);
    EXPECT_NEAR(wins[4] / double(kDraws), 0.5, 0.02);

    EXPECT_FALSE(SpinWheel::PickWeighted({{"a", 0, 0}, {"b", 0, -1}}, generator));
    EXPECT_FALSE(SpinWheel::PickWeighted({}, generator));
}

TEST_F(SpinWheelTest, EachSpinEndsWithThePieceUnderThePointerAndClearsItsEvents) {
    for (int spin = 0; spin < 12; ++spin) {
        SCOPED_TRACE(spin);
        int starts = 0;
        // The listener is added again in each round because the previous spin cleared the event.
        // One that survived would still refer to a counter from a finished round.
        wheel_->OnSpinStart().AddListener(*wheel_, [&] { ++starts; });
        const std::vector<SpinWheelPiece> ended = SpinToEnd();
        EXPECT_EQ(starts, 1);
        ASSERT_EQ(ended.size(), 1u);
        EXPECT_FALSE(wheel_->IsSpinning());
        const std::optional<size_t> under = wheel_->PieceUnderPointer();
        ASSERT_TRUE(under);
        EXPECT_EQ(ended[0].Label, wheel_->Pieces[*under].Label);
        EXPECT_EQ(ended[0].Amount, wheel_->Pieces[*under].Amount);
        EXPECT_NE(ended[0].Amount, 400);
        EXPECT_EQ(wheel_->OnSpinStart().ListenerCount(), 0u);
        EXPECT_EQ(wheel_->OnSpinEnd().ListenerCount(), 0u);
    }
}

TEST_F(SpinWheelTest, TheSameSeedTurnsToTheSamePieces) {
    auto run = [&] {
        // Reseeding makes both runs draw the same sequence. The wheel is not rebuilt between them,
        // so the second run starts with a wheel that has already turned six times.
        Random::InitState(99);
        std::vector<int> amounts;
        for (int i = 0; i < 6; ++i) amounts.push_back(SpinToEnd().at(0).Amount);
        return amounts;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(SpinWheelTest, TheTurnEasesOnGameTimeAndStandsStillAtTimeScaleZero) {
    int ends = 0;
    wheel_->OnSpinEnd().AddListener(*wheel_, [&](const SpinWheelPiece&) { ++ends; });
    ASSERT_TRUE(wheel_->Spin());
    UiDriver::RunSeconds(0.5);
    // The angle is taken in mid-turn as the mark that the frozen wheel must still show after ten
    // more seconds.
    const float early = wheel_->PieceContainer->GetLocalEulerAngles().z;
    Time::SetTimeScale(0);
    UiDriver::RunSeconds(10);
    EXPECT_TRUE(wheel_->IsSpinning());
    EXPECT_FLOAT_EQ(wheel_->PieceContainer->GetLocalEulerAngles().z, early);
    Time::SetTimeScale(1);
    // A second start while it turns is ignored and reports nothing of its own.
    EXPECT_FALSE(wheel_->Spin());
    // Half a second of the turn is already done, so one more full SpinDuration is enough to finish
    // it.
    UiDriver::RunSeconds(wheel_->SpinDuration);
    EXPECT_EQ(ends, 1);
}

TEST_F(SpinWheelTest, ADestroyedWheelOrOneWithoutAPositiveChanceReportsNothing) {
    int ends = 0;
    wheel_->OnSpinEnd().AddListener(*wheel_, [&](const SpinWheelPiece&) { ++ends; });
    ASSERT_TRUE(wheel_->Spin());
    UiDriver::RunSeconds(1);
    Destroy(wheel_->GetGameObject());
    UiDriver::RunSeconds(wheel_->SpinDuration + 1);
    EXPECT_EQ(ends, 0);

    // The first wheel was destroyed above, so the second half needs its own. With both chances at
    // zero, Spin must fail before the start event fires.
    MakeWheel();
    wheel_->Pieces = {{"Coin", 100, 0}, {"Card", 1, 0}};
    int starts = 0;
    wheel_->OnSpinStart().AddListener(*wheel_, [&] { ++starts; });
    EXPECT_FALSE(wheel_->Spin());
    EXPECT_EQ(starts, 0);
    EXPECT_TRUE(LogSink().Contains(LogLevel::Error, "no piece with a positive chance"));
}

}  // namespace

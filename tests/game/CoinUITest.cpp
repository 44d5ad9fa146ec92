// The coin counter: its counting label and the coin flight of rewards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/CoinUI.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

using engine::RectTransform;
using testing_support::UiBuilder;
using testing_support::UiDriver;

namespace {

// Builds a counter by hand with a label, a target and ten coins. The tests then judge it by the
// label's text and by which coins are active.
class CoinUITest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Canvas* canvas = UiBuilder::MakeCanvas();
        RectTransform* root = RectTransform::Create("Coins", canvas->GetTransform());
        coins_ = root->GetGameObject()->AddComponent<CoinUI>();
        label_ = RectTransform::Create("Amount", root)->GetGameObject()->AddComponent<engine::Text>();
        coins_->_tmpCoin = label_;
        RectTransform* target = RectTransform::Create("Icon", root);
        target->SetAnchoredPosition({300, 800});
        coins_->_target = target;
        RectTransform* parent = RectTransform::Create("Fly", canvas->GetTransform());
        coins_->_coinParent = parent;
        for (int i = 0; i < 10; ++i) {
            std::string name = "Coin";
            name += std::to_string(i);
            RectTransform* icon = RectTransform::Create(name, parent);
            // Coins start hidden, so a test that finds them active knows the flight has shown
            // them.
            icon->GetGameObject()->SetActive(false);
            icons_.push_back(icon);
            coins_->_transCoins.emplace_back(icon);
        }
        UiDriver::RunFrames(1);
    }

    // std::stoi throws on text that is not a number, so the label must have been given a value
    // first.
    int Shown() const { return std::stoi(label_->GetText()); }

    // Steps frames until the flight is over, keeping every value the label showed.
    std::vector<int> Watch(double seconds) {
        // Starting with the current value keeps the list from being empty, so back() is valid.
        // Repeats are dropped, so neighbours in the list differ.
        std::vector<int> seen{Shown()};
        // Reckons with 60 frames a second; the cast drops any part of a frame.
        const long frames = static_cast<long>(seconds * 60);
        for (long i = 0; i < frames; ++i) {
            UiDriver::RunFrames(1);
            if (Shown() != seen.back()) seen.push_back(Shown());
        }
        return seen;
    }

    CoinUI* coins_ = nullptr;
    engine::Text* label_ = nullptr;
    std::vector<RectTransform*> icons_;
};

TEST_F(CoinUITest, TheLabelCountsToTheNewValueOrShowsItAtOnce) {
    // With a duration of 0 the value stands in the label when the call returns, with no frame in
    // between.
    coins_->UpdateCoinWithTextAnimation(0, 750, 0);
    EXPECT_EQ(label_->GetText(), "750");

    coins_->UpdateCoinWithTextAnimation(100, 600, 0.5f);
    // A timed count shows its start value at once, before the first frame.
    EXPECT_EQ(label_->GetText(), "100");
    UiDriver::RunSeconds(0.25);
    // Halfway through the count the label must be strictly between both ends: neither stuck nor
    // already finished.
    EXPECT_GT(Shown(), 100);
    EXPECT_LT(Shown(), 600);
    // A new count replaces the running one.
    coins_->UpdateCoinWithTextAnimation(40, 20, 0.5f);
    UiDriver::RunSeconds(0.6);
    EXPECT_EQ(label_->GetText(), "20");
}

// The label ends on the new balance whatever the remainder, and counts the way the balance moved.
TEST_F(CoinUITest, TheFlightEndsOnTheNewValueInTheDirectionOfTheChange) {
    struct Case {
        int from, to;
    };
    // Ten coins share the change: 1055 leaves a remainder of 5, a loss of 603 leaves 3, a gain of
    // 5 is less than one per coin, and the last case changes nothing.
    for (const Case c : {Case{200, 1255}, Case{1000, 397}, Case{50, 55}, Case{0, 0}}) {
        int completions = 0;
        // Puts the label on the old balance, so the first value Watch records is not the end of
        // the previous case.
        coins_->UpdateCoinWithTextAnimation(0, c.from, 0);
        coins_->UpdateCoinWithFlyAnimation(c.from, c.to, {540, 960, 0}, [&] { ++completions; });
        for (RectTransform* icon : icons_) EXPECT_TRUE(icon->GetGameObject()->ActiveSelf());
        // 3.3 s in all, just past the completion at 3.2 s.
        const std::vector<int> seen = Watch(10 * 0.2 + 1.3);
        EXPECT_EQ(seen.back(), c.to) << c.from << " -> " << c.to;
        // When the balance stays the same only one value is recorded, so this loop does not run
        // and the direction is not compared.
        for (size_t i = 1; i < seen.size(); ++i) {
            if (c.to > c.from) {
                EXPECT_GT(seen[i], seen[i - 1]) << c.from << " -> " << c.to;
            } else {
                EXPECT_LT(seen[i], seen[i - 1]) << c.from << " -> " << c.to;
            }
        }
        EXPECT_EQ(completions, 1);
        for (RectTransform* icon : icons_) EXPECT_FALSE(icon->GetGameObject()->ActiveSelf());
    }
}

TEST_F(CoinUITest, FlightStepsAndCompletionFollowTheirClocks) {
    int completions = 0;
    coins_->UpdateCoinWithTextAnimation(0, 0, 0);
    coins_->UpdateCoinWithFlyAnimation(0, 1000, {100, 100, 0}, [&] { ++completions; });
    // The coins' shared parent is moved to the given start point within the call.
    EXPECT_EQ(coins_->_coinParent->GetPosition(), (engine::Vector3{100, 100, 0}));
    UiDriver::RunSeconds(0.45);
    EXPECT_EQ(label_->GetText(), "0") << "nothing arrives before the flights start";
    // The first coin flies 0.5 s from 0.5 s, then its share starts counting; the second lands 0.2 s
    // later and counts on from 100.
    UiDriver::RunSeconds(0.85);
    // 1.3 s have passed. Each coin carries 100: the first landed at 1.0 s, the second at 1.2 s,
    // and the third is not due until 1.4 s, so 300 is out of reach.
    EXPECT_GE(Shown(), 100);
    EXPECT_LT(Shown(), 300);
    EXPECT_FALSE(icons_[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(icons_[9]->GetGameObject()->ActiveSelf());

    // The completion waits on real time: it comes at 3.2 s even with the game's clock stopped.
    engine::Time::SetTimeScale(0);
    // This brings the clock to 3.1 s, just short of the completion; the next 0.15 s pass 3.2 s.
    UiDriver::RunSeconds(1.8);
    EXPECT_EQ(completions, 0);
    UiDriver::RunSeconds(0.15);
    EXPECT_EQ(completions, 1);
    engine::Time::SetTimeScale(1);
}

TEST_F(CoinUITest, WithoutIconsTheLabelJumpsAndTheCompletionStillRuns) {
    coins_->_transCoins.clear();
    int completions = 0;
    coins_->UpdateCoinWithFlyAnimation(10, 910, {0, 0, 0}, [&] { ++completions; });
    EXPECT_EQ(label_->GetText(), "910");
    // Ten coins at 0.2 s each account for 2 s of the 3.2 s wait, so without coins about 1.2 s
    // remain.
    UiDriver::RunSeconds(1.25);
    EXPECT_EQ(completions, 1);
    // An empty completion is allowed.
    coins_->UpdateCoinWithFlyAnimation(910, 10, {0, 0, 0}, nullptr);
    UiDriver::RunSeconds(1.5);
    EXPECT_EQ(label_->GetText(), "10");
}

TEST_F(CoinUITest, NothingOfTheFlightOutlivesTheCounter) {
    int completions = 0;
    coins_->UpdateCoinWithFlyAnimation(0, 500, {0, 0, 0}, [&] { ++completions; });
    // Stops while the first coin is in the air, between 0.5 s and 1.0 s, with the completion still
    // pending.
    UiDriver::RunSeconds(0.7);
    engine::Destroy(coins_->GetGameObject());
    // Runs well past 3.2 s, so a completion that had survived the counter would have raised the
    // count.
    UiDriver::RunSeconds(4);
    EXPECT_EQ(completions, 0);
}

}  // namespace

// The lucky spin over the home screen, driven by taps: the wheel's coin amounts, the free spin and the
// spins by ad with the run's timer, the prize and its animation, and a panel without a timer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/SpinWheel.h"
#include "game/battle/TimeManager.h"
#include "game/battle/UserData.h"
#include "game/framework/ui/UIManager.h"
#include "game/ui/HomePanel.h"
#include "game/ui/LuckySpinPanel.h"
#include "game/ui/WheelSpinPiece.h"
#include "tests/game/screens/ScreensTest.h"
#include "tests/support/UiDriver.h"

namespace {

using com::zelk::ui::runtime::UIManager;
using testing_support::UiDriver;

// The turn, then the prize's pop and flight.
constexpr double kSpinAndPrize = 4.0 + 0.3 + 1.0 + 0.2;

class LuckySpinPanelTest : public screens_test::ScreensTest {
protected:
    static LuckySpinPanel& Spin() { return *UIManager::GetPanel<LuckySpinPanel>(); }
    static HomePanel& Home() { return *UIManager::GetPanel<HomePanel>(); }
    static engine::SpinWheel& Wheel() { return *Spin()._spinWheel; }

    // The scene "Game" with the spin opened from the home screen's button.
    void Open(int level = 2) {
        // Nothing opens by itself over the home screen.
        UserData::SetCurrentLevel(level);
        UserData::SetIsUnlockChallengeMode(true);
        UserData::SetThisLevelIsOpenedBossFightPanel(level - 1);
        UserData::SetIsOpenedRating(true);
        LoadGame();
        Settle();
        ASSERT_TRUE(TapIn(&Home(), "BtnSpin"));
        Settle();
        ASSERT_TRUE(Spin().IsShowing());
    }
    // Taps the panel's spin button; the piece the wheel ends on, once it has, else none.
    std::optional<engine::SpinWheelPiece> TapSpin(double runFor = kSpinAndPrize) {
        TapOn(*Spin()._btnSpin);
        std::optional<engine::SpinWheelPiece> ended;
        if (Wheel().IsSpinning())
            Wheel().OnSpinEnd().AddListener(*Wheel().GetGameObject(),
                                            [&](const engine::SpinWheelPiece& p) { ended = p; });
        Settle(runFor);
        return ended;
    }
    static std::vector<int> CoinAmounts() {
        std::vector<int> out;
        for (const engine::SpinWheelPiece& p : Wheel().Pieces)
            if (p.Label == "Coin") out.push_back(p.Amount);
        return out;
    }
    static bool SpinShown() { return Spin()._btnSpin->GetGameObject()->ActiveSelf(); }
    static bool CloseLive() { return Spin()._btnClose->IsInteractable(); }
    static const std::string& SpinImage() { return Spin()._btnSpinModel->GetSprite(); }
};

TEST_F(LuckySpinPanelTest, TheCoinPiecesAreWorthHalfOneTwoAndFourPriceSums) {
    Open();
    EXPECT_EQ(CoinAmounts(), (std::vector<int>{100, 200, 400, 800}));
    // The drawn pieces show the amounts in wheel order.
    engine::Transform* container = Wheel().PieceContainer.Get();
    ASSERT_EQ(container->GetChildCount(), static_cast<int>(Wheel().Pieces.size()));
    for (int i = 0; i < container->GetChildCount(); ++i) {
        auto* piece = container->GetChild(i)->GetGameObject()->GetComponent<WheelSpinPiece>();
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->amountTxt->GetText(), std::to_string(Wheel().Pieces[static_cast<size_t>(i)].Amount));
    }

    // One melee bought: S = 505. A fifth coin piece keeps its amount.
    UserData::SetCountBuyMeleeUnit(1);
    Wheel().Pieces.push_back({"Coin", 77, 1});
    Spin().OnInit();
    EXPECT_EQ(CoinAmounts(), (std::vector<int>{252, 505, 1010, 2020, 77}));
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Info, "none coin"));
    // More pieces than drawn ones: the drawn ones are written, the mismatch is logged.
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "9 pieces but its container 8 children"));
}

TEST_F(LuckySpinPanelTest, TheFirstSpinIsFreeAndTheNextFreeOneComesAfterTenMinutesOfGameTime) {
    Open();
    TimeManager& timer = *TimeManager::Instance();
    EXPECT_TRUE(timer.CanSpinFree);
    EXPECT_EQ(SpinImage(), Spin()._spinNormalSpr);

    TapOn(*Spin()._btnSpin);
    EXPECT_EQ(Shows("reward"), 0);
    EXPECT_TRUE(Wheel().IsSpinning());
    EXPECT_EQ(Home()._timeCounterTmp->GetText(), "10:00");
    UiDriver::RunFrames(1);
    EXPECT_EQ(SpinImage(), Spin()._spinAdsSpr);
    EXPECT_TRUE(timer.CanSpinByAds);
    // Close stays off until the prize has settled.
    EXPECT_FALSE(SpinShown());
    EXPECT_FALSE(CloseLive());
    Settle(4.5);
    EXPECT_FALSE(Wheel().IsSpinning());
    EXPECT_FALSE(CloseLive());
    Settle(1.2);
    EXPECT_TRUE(CloseLive());
    EXPECT_TRUE(SpinShown());

    // Standing time stops the countdown.
    const float left = timer.TimeCounterSpin();
    engine::Time::SetTimeScale(0);
    Settle(100);
    EXPECT_FLOAT_EQ(timer.TimeCounterSpin(), left);
    engine::Time::SetTimeScale(1);

    // A reloaded scene keeps the run's timer and its count.
    LoadGame();
    Settle();
    EXPECT_EQ(TimeManager::Instance(), &timer);
    EXPECT_FALSE(timer.CanSpinFree);
    EXPECT_LT(timer.TimeCounterSpin(), left);

    engine::World::Current().RunFor(timer.TimeCounterSpin() + 0.1);
    EXPECT_TRUE(timer.CanSpinFree);
    UiDriver::RunFrames(1);
    EXPECT_FALSE(timer.CanSpinByAds);
}

TEST_F(LuckySpinPanelTest, ASpinByAdSpinsOnlyOnSuccessAndASecondPressWhilePendingAsksNothing) {
    Open();
    TapSpin();
    ASSERT_FALSE(TimeManager::Instance()->CanSpinFree);

    Mediation().result = false;
    TapOn(*Spin()._btnSpin);
    EXPECT_EQ(Shows("reward", LuckySpinPanel::kMoreSpinPlacement), 1);
    EXPECT_FALSE(Wheel().IsSpinning());
    EXPECT_TRUE(SpinShown());

    Mediation().result = true;
    Mediation().answerLate = true;
    TapOn(*Spin()._btnSpin);
    TapOn(*Spin()._btnSpin);
    EXPECT_EQ(Shows("reward", LuckySpinPanel::kMoreSpinPlacement), 2);
    EXPECT_FALSE(Wheel().IsSpinning());
    Mediation().Answer(true);
    UiDriver::RunFrames(1);
    EXPECT_TRUE(Wheel().IsSpinning());
    // Still waiting for a free spin: the ad did not reset the count.
    EXPECT_FALSE(TimeManager::Instance()->CanSpinFree);
}

TEST_F(LuckySpinPanelTest, ThePrizeIsPaidWhenTheWheelStopsAndCardsGoToOneFamily) {
    UserData::SetCoin(1000);
    Open();
    engine::Random::InitState(3);
    std::optional<engine::SpinWheelPiece> prize = TapSpin(4.2);
    ASSERT_TRUE(prize);
    int coins = 1000, cards = 0;
    (prize->Label == "Coin" ? coins : cards) += prize->Amount;
    // Paid at the stop, before the pop-up has flown.
    EXPECT_EQ(UserData::Coin(), coins);
    EXPECT_EQ(UserData::CountFreeMeleeUnit() + UserData::CountFreeRangeUnit(), cards);
    EXPECT_EQ(Spin()._itemClaimedAmountTmp->GetText(), std::to_string(prize->Amount));
    EXPECT_EQ(Spin()._itemClaimedImg->GetSprite(),
              prize->Label == "Coin" ? Spin()._coinSpr : Spin()._cardSpr);
    Settle(1.5);
    EXPECT_EQ(Spin()._itemClaimedObj->GetLocalScale().x, 0);

    // A wheel of cards only: over many spins both families get some.
    Wheel().Pieces = {{"Card", 2, 1}};
    const int melee = UserData::CountFreeMeleeUnit(), ranged = UserData::CountFreeRangeUnit();
    for (int i = 0; i < 12; ++i) {
        TimeManager::Instance()->CanSpinFree = true;
        ASSERT_TRUE(TapSpin());
    }
    EXPECT_EQ(UserData::CountFreeMeleeUnit() + UserData::CountFreeRangeUnit() - melee - ranged, 24);
    EXPECT_GT(UserData::CountFreeMeleeUnit(), melee);
    EXPECT_GT(UserData::CountFreeRangeUnit(), ranged);
}

TEST_F(LuckySpinPanelTest, WithoutATimerThePanelNeitherSpinsNorFails) {
    Open();
    engine::DestroyImmediate(TimeManager::Instance()->GetGameObject());
    ASSERT_FALSE(TimeManager::Instance());
    const std::string image = SpinImage();
    UiDriver::RunFrames(2);
    EXPECT_EQ(SpinImage(), image);
    TapOn(*Spin()._btnSpin);
    EXPECT_FALSE(Wheel().IsSpinning());
    EXPECT_EQ(Shows("reward"), 0);
}

TEST_F(LuckySpinPanelTest, ClosingAsksForTheInterstitialAndBringsTheNativeSlotBack) {
    // A level where closing a popup asks for an interstitial.
    Open(10);
    EXPECT_FALSE(Home()._objNativeAds->ActiveSelf());
    const int sounds = PlaysOf(kButtonClip);
    ASSERT_TRUE(TapIn(&Spin(), "BtnClose"));
    EXPECT_EQ(PlaysOf(kButtonClip) - sounds, 1);
    Settle();
    EXPECT_FALSE(Spin().IsShowing());
    EXPECT_EQ(Shows("interstitial", LuckySpinPanel::kClosePlacement), 1);
    EXPECT_TRUE(Home()._objNativeAds->ActiveSelf());
}

}  // namespace

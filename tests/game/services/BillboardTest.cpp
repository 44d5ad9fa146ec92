/*
 * Drives AdvertyItem and AdvertyManager against the local billboard and consent SDKs. Item tests
 * build a placement with Make, run frames or call ShowAd and HideAd, and compare alpha and click
 * components through ExpectShown. Activation comes from the billboard after a set delay, so those
 * tests start it and step time past that delay. The manager test covers the other end, from the
 * consent answer to the launch data and the stop on destruction.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/services/adverty/AdvertyItem.h"
#include "game/services/adverty/AdvertyManager.h"
#include "sdk/billboard/AdPlacement.h"
#include "sdk/billboard/BillboardSdk.h"
#include "sdk/billboard/ClickablePlacement.h"
#include "sdk/billboard/ClickableUIPlacement.h"
#include "sdk/consent/ConsentSdk.h"
#include "tests/game/services/ServicesTest.h"

namespace services_test {
namespace {

using engine::Color;
using engine::GameObject;

class BillboardTest : public ServicesTest {
protected:
    struct Item {
        AdvertyItem* item;
        engine::SpriteRenderer* sprite;
        engine::Image* image;
        sdk::billboard::AdPlacement* placement;
    };
    // A placement with a tinted world picture, a tinted screen picture and both click components.
    Item Make(bool showWhenLoaded) {
        GameObject* go = GameObject::Create("Billboard");
        auto* sprite = go->AddComponent<engine::SpriteRenderer>();
        sprite->SetColor(kTint);
        auto* image = GameObject::Create("Picture")->AddComponent<engine::Image>();
        image->SetColor(kTint);
        auto* placement = go->AddComponent<sdk::billboard::AdPlacement>();
        auto* item = go->AddComponent<AdvertyItem>();
        item->_adPlacement = placement;
        item->_clickablePlacement = go->AddComponent<sdk::billboard::ClickablePlacement>();
        item->_clickableUIPlacement = go->AddComponent<sdk::billboard::ClickableUIPlacement>();
        // The null entry stands for a view slot left empty: showing and hiding must pass over it
        // and still reach the other views.
        item->_srViews = {sprite, nullptr};
        item->_imageViews = {image};
        item->_isShowWhenLoaded = showWhenLoaded;
        return {item, sprite, image, placement};
    }
    // The tint's own alpha is 0.6, which is neither 0 nor 1, so a picture that was never touched
    // fails both the shown and the hidden check. Red, green and blue must come through unchanged.
    static void ExpectShown(const Item& i, bool shown) {
        EXPECT_EQ(i.item->IsShowingAd(), shown);
        EXPECT_EQ(i.sprite->GetColor(), (Color{kTint.r, kTint.g, kTint.b, shown ? 1.0f : 0.0f}));
        EXPECT_EQ(i.image->GetColor(), (Color{kTint.r, kTint.g, kTint.b, shown ? 1.0f : 0.0f}));
        EXPECT_EQ(i.item->_clickablePlacement->IsEnabled(), shown);
        EXPECT_EQ(i.item->_clickableUIPlacement->IsEnabled(), shown);
    }
    static constexpr Color kTint{0.9f, 0.4f, 0.1f, 0.6f};
};

TEST_F(BillboardTest, ShowAndHideSetOnlyTheAlphaAndTheClickComponents) {
    struct Case {
        const char* name;
        std::vector<bool> calls;  // true: ShowAd, false: HideAd
        bool shown;
    };
    const Case cases[] = {
        {"hidden on the first frame", {}, false}, {"show", {true}, true},
        {"show twice", {true, true}, true},       {"hide twice", {true, false, false}, false},
        {"hide then show", {false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The item is set to show when loaded, but this test never starts the billboard, so the
        // calls in the table decide the result.
        Item i = Make(true);
        Run(0.05);  // the first frame hides it
        for (bool show : c.calls) show ? i.item->ShowAd() : i.item->HideAd();
        ExpectShown(i, c.shown);
    }
}

TEST_F(BillboardTest, ActivationShowsOnlyItemsThatShowWhenLoaded) {
    Item shows = Make(true);
    Item waits = Make(false);
    billboard_->SetActivationDelay(1);
    billboard_->Start({});
    // At 0.5 s the 1 s activation delay has not passed, so even the item that shows when loaded is
    // hidden. The next Run reaches 1.5 s.
    Run(0.5);
    ExpectShown(shows, false);
    Run(1);
    // Checking the waiting item's placement proves that it was activated too, so its hidden state
    // comes from its flag and not from a missing activation.
    ASSERT_TRUE(waits.placement->IsActivated());
    ExpectShown(shows, true);
    ExpectShown(waits, false);  // the game panel alone shows it
    waits.item->ShowAd();
    ExpectShown(waits, true);
}

TEST_F(BillboardTest, AnItemDestroyedBeforeActivationLeavesNoListenerBehind) {
    Item i = Make(true);
    billboard_->SetActivationDelay(1);
    billboard_->Start({});
    // The item subscribes while the world runs, so a frame has to pass before the count of 1 can
    // be seen.
    Run(0.1);
    ASSERT_EQ(i.placement->ActivatedSubscribers(), 1u);
    // Only the item component is destroyed. Its game object and placement live on, so the
    // activation still arrives later with nobody listening.
    engine::DestroyImmediate(i.item);
    EXPECT_EQ(i.placement->ActivatedSubscribers(), 0u);
    Run(2);  // the placement is filled; under ASan a call into the dead item would be caught
    EXPECT_TRUE(i.placement->IsActivated());
}

TEST_F(BillboardTest, TheManagerStartsWithTheRealConsentAndStopsWhenDestroyed) {
    struct Case {
        const char* name;
        bool answered;
        sdk::consent::ConsentAnswer answer;
        bool consented;
    };
    const Case cases[] = {
        {"no answer yet", false, sdk::consent::ConsentAnswer::None, false},
        {"accepted", true, sdk::consent::ConsentAnswer::Accepted, true},
        {"declined", true, sdk::consent::ConsentAnswer::Declined, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new billboard has no earlier launches, so the size check and Launches()[0] refer to
        // this case. Both SDKs must be installed before the manager is added.
        billboard_ = std::make_shared<sdk::billboard::LocalBillboard>();
        sdk::billboard::BillboardSdk::Install(billboard_);
        consent_ = std::make_shared<sdk::consent::LocalConsent>();
        sdk::consent::ConsentSdk::Install(consent_);
        if (c.answered) {
            consent_->SetFormRequired(true);
            consent_->AnswerInAdvance(c.answer);
            // The consent answer takes two steps, the update and then the form, and each gets its
            // own Run so that it has finished before the next step or the check.
            consent_->Update({}, nullptr);
            Run(0.1);
            consent_->LoadAndShowConsentFormIfRequired(nullptr);
            Run(0.1);
            ASSERT_EQ(consent_->GetConsentAnswer(), c.answer);
        }
        GameObject* go = GameObject::Create("Adverty");
        go->AddComponent<AdvertyManager>();
        // No Run stands between AddComponent and this check, so the manager has to launch while it
        // is being added. The consent answer must therefore be settled beforehand.
        ASSERT_EQ(billboard_->Launches().size(), 1u);
        const sdk::billboard::LaunchData& launch = billboard_->Launches()[0];
        EXPECT_EQ(launch.User.Consented, c.consented);
        EXPECT_FALSE(launch.User.IsCOPPA);
        EXPECT_EQ(launch.User.YearOfBirth, 0);
        EXPECT_FALSE(launch.ApiKey.empty());
        EXPECT_TRUE(billboard_->IsRunning());
        engine::DestroyImmediate(go);
        EXPECT_FALSE(billboard_->IsRunning());
    }
}

}  // namespace
}  // namespace services_test

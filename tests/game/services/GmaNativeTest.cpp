/*
 * Drives the native-ad loader, the in-page block view and the full-screen native interstitial
 * against the scripted ad network, then checks callbacks, tracker events and engine state after
 * simulated time. The base fixture sets up screen, services, event system and volume; the derived
 * one adds a scripted main mediation, so MREC calls can be read from a shared journal, and a
 * GmaMediation that has already been initialized. Scripts, settings and remote values are static
 * or shared, so a test sets them before the Initialize or show call that is meant to see them.
 * Steps are timed with Run, which moves real time on even while the time scale is 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/content/NativeAdViewBuilder.h"
#include "game/content/NativeInterstitialTemplate.h"
#include "game/services/ads/AdsService.h"
#include "game/services/ads/MediationFactory.h"
#include "game/services/core/VariableDefineService.h"
#include "game/services/gma/GmaMediation.h"
#include "game/services/gma/GmaNativeAdsLoader.h"
#include "game/services/gma/GmaNativeInterstitial.h"
#include "game/services/gma/GmaNativeView.h"
#include "sdk/adnetwork/LocalNativeAd.h"
#include "sdk/adnetwork/SimulatedAdvertiserPage.h"
#include "tests/game/services/ScriptedMediation.h"
#include "tests/game/services/ServicesTest.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace Zelk::Service;
using sdk::LoadOutcome;
using sdk::adnetwork::AdNetworkFormat;
using sdk::adnetwork::Texture;
using services_test::ScriptedMediation;
using testing_support::UiDriver;

class GmaNativeTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
        CreateServices();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        // The volume is global engine state; starting at 1 gives the mute and restore checks a
        // known base.
        engine::AudioListener::SetVolume(1);
    }
    int Count(const std::vector<std::string>& names, const std::string& name) const {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    std::vector<std::string> AttributionNames() const {
        std::vector<std::string> out;
        // A call that carries Revenue is listed as "revenue" whatever its EventName holds, so
        // tests can count events and payments in one ordered list.
        for (const auto& c : attribution_->Calls()) out.push_back(c.Revenue ? "revenue" : c.EventName);
        return out;
    }
    // An entry of nullopt is a picture the ad announces but lacks, and it keeps its place in the
    // list. Everything else stays at the NativeContent defaults, which is why a test may compare
    // the headline with a default-built NativeContent.
    static std::shared_ptr<sdk::adnetwork::NativeAd> Ad(std::vector<std::optional<Texture>> images) {
        sdk::adnetwork::NativeContent content;
        content.Images = std::move(images);
        return std::make_shared<sdk::adnetwork::LocalNativeAd>(content, sdk::adnetwork::ResponseInfo{},
                                                               sdk::adnetwork::AdValue{},
                                                               sdk::adnetwork::LocalNativeAd::Links{});
    }
    // A block's view on a canvas, awake.
    GmaNativeView* BlockView() {
        auto* canvas = engine::RectTransform::Create("Canvas");
        canvas->GetGameObject()->AddComponent<engine::Canvas>();
        auto* slot = engine::RectTransform::Create("Slot", canvas);
        // The slot is centred on its parent and measures 1000 by 250, the same size that is passed
        // to BuildBlock below.
        slot->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 250});
        auto* placeholder = engine::RectTransform::Create("Placeholder", slot);
        return NativeAdViewBuilder::BuildBlock(slot->GetGameObject(), {1000, 250},
                                               placeholder->GetGameObject());
    }
};

TEST_F(GmaNativeTest, TheLoaderRetriesQuietlyReportsRevenueAsNativeAndGuardsTheResumeAd) {
    auto& loads = adNetwork_->Script(AdNetworkFormat::Native).Ads.Loads;
    // Four failures and then a fill make five load calls, with four waits between them to measure.
    for (int i = 0; i < 4; ++i) loads.Push({LoadOutcome::NoFill, 0});
    loads.Push({LoadOutcome::Fill, 0});
    GmaNativeAdsLoader loader;
    bool hidden = false;
    loader.OnNativeHidden = [&] { hidden = true; };
    loader.Initialize(IaaFormatType::Native);
    // The waits add up to 22 s; the extra second leaves room for the fifth load to fill.
    Run(2 + 4 + 8 + 8 + 1);
    const auto& calls = adNetwork_->LoadCalls(AdNetworkFormat::Native);
    // Fatal on a mismatch, because the loop below reads calls[0] to calls[4].
    ASSERT_EQ(calls.size(), 5u);
    // The wait doubles from 2 s and then stays at 8 s: the fourth wait is 8 again, not 16.
    const std::vector<double> waits = {2, 4, 8, 8};
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(calls[i + 1].At - calls[i].At, waits[i], 0.1) << i;
    EXPECT_EQ(calls[0].UnitId, "local-native");
    // Neither the four failures nor the fill may reach a tracker.
    EXPECT_TRUE(analytics_->Events().empty());
    EXPECT_TRUE(attribution_->Calls().empty());
    ASSERT_TRUE(loader.IsNativeReady());
    // The fill puts the retry count back to 0.
    EXPECT_EQ(loader.RetryReload(), 0);

    // The impression pays; both trackers get it as native.
    auto* ad = dynamic_cast<sdk::adnetwork::LocalNativeAd*>(loader.GetNativeAd().get());
    ASSERT_NE(ad, nullptr);
    // Handing one part to the ad is enough for its impression, which is reported within the next
    // 0.1 s.
    ad->RegisterHeadlineTextGameObject(engine::GameObject::Create("Part"));
    Run(0.1);
    ASSERT_EQ(analytics_->Events().size(), 1u);
    EXPECT_EQ(analytics_->Events()[0].Name, "ad_impression");
    // Parameters are read by position, so a change of their order in the event breaks this check.
    EXPECT_EQ(analytics_->Events()[0].Parameters[3].Text(), "native");
    ASSERT_EQ(attribution_->Calls().size(), 1u);
    ASSERT_TRUE(attribution_->Calls()[0].Revenue);

    // A click clears the resume flag; the close sets it 0.2 s of real time later, also at scale 0.
    AdsService::CanShowAoaResume = true;
    ad->Click();
    Run(0.1);
    EXPECT_FALSE(AdsService::CanShowAoaResume);
    // Game time stops before the page closes, so the flag can only come back through a delay on
    // real time.
    engine::Time::SetTimeScale(0);
    ASSERT_NE(sdk::adnetwork::SimulatedAdvertiserPage::Current(), nullptr);
    sdk::adnetwork::SimulatedAdvertiserPage::Current()->Back();
    // After 0.1 s the close is already reported but the flag is still false; the next 0.2 s brings
    // the total to 0.3 s, past the 0.2 s delay.
    Run(0.1);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(AdsService::CanShowAoaResume);
    Run(0.2);
    EXPECT_TRUE(AdsService::CanShowAoaResume);
}

TEST_F(GmaNativeTest, TheSlideshowSkipsAbsentPicturesAndGoesOnFromItsIndexWithANewAd) {
    GmaNativeView* view = BlockView();
    const Texture a{"pic_a", 10, 10}, c{"pic_c", 10, 10};
    // The middle entry is absent, so the usable indexes are 0 and 2.
    view->ShowNative(Ad({a, std::nullopt, c}));
    std::vector<std::string> shown{view->_rawBigImage->GetSprite()};
    for (int i = 0; i < 2; ++i) {
        Run(1.0);
        shown.push_back(view->_rawBigImage->GetSprite());
    }
    // One change per second: index 0, then 2 because 1 is skipped, then round the end to 0 again.
    EXPECT_EQ(shown, (std::vector<std::string>{"pic_a", "pic_c", "pic_a"}));
    EXPECT_TRUE(view->_objContent->ActiveSelf());

    // A new ad goes on from where the index stood, in one slideshow.
    const Texture x{"pic_x", 1, 1}, y{"pic_y", 1, 1}, z{"pic_z", 1, 1};
    // The index stood at 0 (pic_a) and moves on to 1, so the new ad opens with pic_y and not with
    // its first picture.
    view->ShowNative(Ad({x, y, z}));
    EXPECT_EQ(view->_rawBigImage->GetSprite(), "pic_y");
    int changes = 0;
    std::string last = view->_rawBigImage->GetSprite();
    // Frames are stepped one by one to count the changes. Exactly one, pic_y to pic_z, is
    // expected; a slideshow left running from the first ad would add more.
    for (int frame = 0; frame < 60; ++frame) {
        UiDriver::RunFrames(1);
        if (view->_rawBigImage->GetSprite() != last) ++changes;
        last = view->_rawBigImage->GetSprite();
    }
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(last, "pic_z");

    // Game time drives it.
    engine::Time::SetTimeScale(0);
    // Three seconds pass at scale 0, time enough for three changes if real time drove them.
    Run(3);
    EXPECT_EQ(view->_rawBigImage->GetSprite(), "pic_z");
}

TEST_F(GmaNativeTest, AnAdWithoutPicturesShowsItsIconAndASwitchedOffBlockKeepsItsPlaceholder) {
    GmaNativeView* view = BlockView();
    // An empty list, in contrast to a list of absent pictures, which is tried further down.
    view->ShowNative(Ad({}));
    EXPECT_EQ(view->_rawIcon->GetTexture(), "native_icon");
    EXPECT_FALSE(view->IsSlideshowRunning());
    EXPECT_EQ(view->_tmpHeadline->GetText(), sdk::adnetwork::NativeContent{}.Headline);
    EXPECT_EQ(Count(AttributionNames(), "af_native_displayed"), 1);

    // All pictures absent: no slideshow picture either.
    GmaNativeView* empty = BlockView();
    // The list has two entries but nothing to draw, so the view must look at the entries and not
    // just at the size of the list.
    empty->ShowNative(Ad({std::nullopt, std::nullopt}));
    EXPECT_FALSE(empty->IsSlideshowRunning());
    // Attribution calls are not cleared within this test, so the count adds up over the views: one
    // from each of the first two.
    EXPECT_EQ(Count(AttributionNames(), "af_native_displayed"), 2);

    // The switch is changed before the third view is built; the two views above ran with it on.
    SetRemote(RCParameterKey::native_ad_on_off, "false");
    GmaNativeView* off = BlockView();
    off->ShowNative(Ad({Texture{"pic_a", 1, 1}}));
    EXPECT_FALSE(off->_objContent->ActiveSelf());
    EXPECT_TRUE(off->_objLoading->ActiveSelf());
    // Still 2: a block that is switched off reports no display, though it was given an ad with a
    // picture.
    EXPECT_EQ(Count(AttributionNames(), "af_native_displayed"), 2);
}

// Adds a started GmaMediation that serves only the native interstitial, next to a scripted main
// mediation. The page pointer is read after the load has had time to finish, and the remote values
// and audience flags are set before that start.
class GmaNativeInterstitialTest : public GmaNativeTest {
protected:
    void SetUp() override {
        GmaNativeTest::SetUp();
        // The journal is static and would otherwise carry entries over from an earlier test.
        ScriptedMediation::journal.clear();
        MediationFactory::Register(IAAMediationFlag::Max, [](engine::GameObject& owner) -> IMediation* {
            auto* m = owner.AddComponent<ScriptedMediation>();
            // The tag is the prefix of this mediation's journal entries, as in "main:HideMrec".
            m->tag = "main";
            return m;
        });
        Settings().MainMediation = IAAMediationFlag::Max;
        // Without a backfill, every journal entry comes from the main mediation.
        Settings().BackfillMediation = IAAMediationFlag::None;
        NativeInterstitialTemplate::Register();
        // With these three values and neither audience flag set, shows 3, 6 and 9 are the click
        // variant.
        SetRemote(RCParameterKey::first_click_native_after_inter, "1");
        SetRemote(RCParameterKey::native_click_capping, "2");
        SetRemote(RCParameterKey::native_click_ad_on_off, "true");
        VariableDefineService::SetIsVNCountry(false);
        VariableDefineService::SetIsOrganicUser(false);
        main_ = dynamic_cast<ScriptedMediation*>(AdsService::Instance()->MainMediation());
        Settings().GmaAndroid.IaaFormats = IaaFormatType::NativeInterstitial;
        gma_ = engine::GameObject::Create("[Gma]")->AddComponent<GmaMediation>();
        gma_->Initialize();
        Run(1.5);
        page_ = dynamic_cast<GmaNativeInterstitial*>(gma_->NativeInterstitial());
    }
    void TearDown() override {
        // Takes the template that SetUp registered out of the global resources before the base
        // fixture goes down.
        engine::Resources::Unregister(NativeInterstitialTemplate::kName);
        GmaNativeTest::TearDown();
    }
    engine::GameObject* CloseButton() const { return page_->_btnClose->GetGameObject(); }
    // One show closed by its button after the countdown.
    bool ShowAndClose(std::vector<bool>& values) {
        gma_->ShowInterstitialNativeAd([&values](bool v) { values.push_back(v); }, "native_interstitial");
        // Read while the page is up, before the close can change the state for the next show.
        const bool clickVariant = page_->IsClickVariant();
        // The countdown lasts 3 s; 0.2 s more makes sure the close button is there to tap.
        Run(3.2);
        EXPECT_TRUE(UiDriver::Tap(NativeInterstitialTemplate::kCloseButtonName));
        return clickVariant;
    }
    ScriptedMediation* main_ = nullptr;
    GmaMediation* gma_ = nullptr;
    GmaNativeInterstitial* page_ = nullptr;
};

TEST_F(GmaNativeInterstitialTest, EveryThirdShowIsTheClickVariantExceptForFlaggedAudiences) {
    ASSERT_NE(page_, nullptr);
    ASSERT_TRUE(gma_->IsInterstitialNativeReady());
    EXPECT_EQ(page_->GetGameObject()->GetName(), GmaMediation::kNativeInterstitialObjectName);
    std::vector<bool> variants, values;
    for (int i = 0; i < 9; ++i) variants.push_back(ShowAndClose(values));
    EXPECT_EQ(variants, (std::vector<bool>{false, false, true, false, false, true, false, false, true}));
    // The close button works in every variant.
    EXPECT_EQ(values, std::vector<bool>(9, true));
    // The same ad every time, one display event each.
    EXPECT_EQ(Count(AttributionNames(), "af_native_displayed"), 9);
    // Nine shows and still one load: closing the page neither uses up the ad nor asks for another.
    EXPECT_EQ(adNetwork_->LoadCalls(AdNetworkFormat::Native).size(), 1u);
    EXPECT_EQ(adNetwork_->LoadCalls(AdNetworkFormat::Native)[0].UnitId, "local-native-interstitial");
    // Its revenue is reported as native, once for the ad's impression.
    int impressions = 0;
    for (const auto& e : analytics_->Events())
        if (e.Name == "ad_impression") {
            ++impressions;
            EXPECT_EQ(e.Parameters[3].Text(), "native");
        }
    EXPECT_EQ(impressions, 1);

    // One flag is set at a time, so each must block the click variant by itself. Six shows in a
    // row would hold two click variants at a period of three, wherever the count stood when the
    // loop began.
    for (auto flag : {0, 1}) {
        VariableDefineService::SetIsVNCountry(flag == 0);
        VariableDefineService::SetIsOrganicUser(flag == 1);
        for (int i = 0; i < 6; ++i) EXPECT_FALSE(ShowAndClose(values));
    }
}

TEST_F(GmaNativeInterstitialTest, TheCloseButtonComesAfterThreeSecondsOfGameTimeWithTheSoundMuted) {
    // A volume other than 1 shows what the close does: it sets 1 and does not return to 0.4.
    engine::AudioListener::SetVolume(0.4f);
    std::vector<bool> values;
    gma_->ShowInterstitialNativeAd([&](bool v) { values.push_back(v); }, "native_interstitial");
    EXPECT_TRUE(gma_->IsShowingNativeInterstitial());
    EXPECT_TRUE(page_->_camera->GetGameObject()->ActiveSelf());
    EXPECT_EQ(engine::AudioListener::GetVolume(), 0);
    EXPECT_FALSE(CloseButton()->ActiveSelf());
    engine::Time::SetTimeScale(0);
    // Ten frozen seconds must not move the countdown, which still reads 3.
    Run(10);
    EXPECT_FALSE(CloseButton()->ActiveSelf());
    EXPECT_EQ(page_->_tmpTimer->GetText(), "3");
    engine::Time::SetTimeScale(1);
    // At 2.8 s of game time the button is still hidden; 0.4 s later, at 3.2 s, it has appeared and
    // the timer's parent is gone.
    Run(2.8);
    EXPECT_FALSE(CloseButton()->ActiveSelf());
    Run(0.4);
    EXPECT_TRUE(CloseButton()->ActiveSelf());
    EXPECT_EQ(page_->_tmpTimer->GetText(), "0");
    EXPECT_FALSE(page_->_tmpTimer->GetTransform()->GetParent()->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(UiDriver::Tap(NativeInterstitialTemplate::kCloseButtonName));
    EXPECT_EQ(values, std::vector<bool>{true});
    EXPECT_EQ(engine::AudioListener::GetVolume(), 1);
    EXPECT_FALSE(gma_->IsShowingNativeInterstitial());
    EXPECT_FALSE(page_->_camera->GetGameObject()->ActiveSelf());
    EXPECT_NE(engine::Camera::Main(), page_->_camera.Get());
}

TEST_F(GmaNativeInterstitialTest, ACustomMrecComesBackACollapsibleDoesNot) {
    for (bool collapsible : {false, true}) {
        SCOPED_TRACE(collapsible);
        main_->showingMRec = true;
        main_->showingCollapsible = collapsible;
        // Cleared in each round, since the count of entries below must cover this show alone.
        ScriptedMediation::journal.clear();
        std::vector<bool> values;
        gma_->ShowInterstitialNativeAd([&](bool v) { values.push_back(v); }, "native_interstitial");
        // The MREC is hidden when the page opens in both rounds; the rounds differ only in what
        // happens at the close.
        EXPECT_EQ(ScriptedMediation::journal, std::vector<std::string>{"main:HideMrec"});
        Run(3.2);
        ASSERT_TRUE(UiDriver::Tap(NativeInterstitialTemplate::kCloseButtonName));
        const bool shownAgain = std::count(ScriptedMediation::journal.begin(),
                                           ScriptedMediation::journal.end(), "main:ShowMrecAd:3") == 1;
        EXPECT_EQ(shownAgain, !collapsible);
    }
}

TEST_F(GmaNativeInterstitialTest, ThePageEndsOnceWhenItsButtonAndTheTappedAdsCloseBothCome) {
    // With an MREC up, a second completion would leave a trace in the journal.
    main_->showingMRec = true;
    std::vector<bool> values;
    gma_->ShowInterstitialNativeAd([&](bool v) { values.push_back(v); }, "native_interstitial");
    Run(0.5);
    // The player taps the ad; the advertiser page opens.
    ASSERT_TRUE(UiDriver::Tap("NativeHeadline"));
    UiDriver::RunFrames(2);
    ASSERT_NE(sdk::adnetwork::SimulatedAdvertiserPage::Current(), nullptr);
    Run(3);
    // The page's button is pressed before the ad reports closed.
    EXPECT_TRUE(CloseButton()->ActiveSelf());
    // The click is invoked directly instead of tapped, as the advertiser page is still open at
    // this point.
    page_->_btnClose->OnClick().Invoke();
    EXPECT_EQ(values, std::vector<bool>{true});
    // A page that ended again would set the volume to 1, so 0.3 reveals it.
    engine::AudioListener::SetVolume(0.3f);
    ScriptedMediation::journal.clear();
    sdk::adnetwork::SimulatedAdvertiserPage::Current()->Back();
    Run(0.5);
    // The late report finds no page up: no second completion, MREC or volume change.
    EXPECT_EQ(values, std::vector<bool>{true});
    EXPECT_TRUE(ScriptedMediation::journal.empty());
    EXPECT_FLOAT_EQ(engine::AudioListener::GetVolume(), 0.3f);
}

TEST_F(GmaNativeInterstitialTest, AShowWithoutAnAdCompletesFalseAtOnce) {
    Settings().GmaAndroid.IaaFormats = IaaFormatType::NativeInterstitial;
    // Loads never answer from here on. The fixture's own mediation already has its ad, which is
    // why the test builds a second one.
    adNetwork_->Script(AdNetworkFormat::Native).Ads.Loads.SetDefault({LoadOutcome::Silent, 0});
    auto* other = engine::GameObject::Create("[Gma2]")->AddComponent<GmaMediation>();
    other->Initialize();
    Run(1);
    // The page exists, so the false below comes from the missing ad and not from a missing page.
    ASSERT_NE(other->NativeInterstitial(), nullptr);
    EXPECT_FALSE(other->IsInterstitialNativeReady());
    std::vector<bool> values;
    other->ShowInterstitialNativeAd([&](bool v) { values.push_back(v); }, "native_interstitial");
    // No time passes between the show and this check: the callback must run inside the call.
    EXPECT_EQ(values, std::vector<bool>{false});
    EXPECT_FALSE(other->IsShowingNativeInterstitial());
}

}  // namespace

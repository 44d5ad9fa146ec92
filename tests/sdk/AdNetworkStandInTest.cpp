/*
 * Runs the local ad network through loads, shows and initialisation, and compares the order of its
 * callbacks with what was scripted. A test scripts the answers, makes a call and then advances the
 * engine's world, because the callbacks come while the world runs and not inside the call. A
 * Journal subscribed to an ad before its show collects the event names, which are compared as one
 * whole list, so a missing, repeated or misplaced event fails. The native ad test goes through
 * real UI taps instead, and the last test reads the script from a JSON file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/adnetwork/AdNetworkSdk.h"
#include "sdk/adnetwork/LocalAdNetwork.h"
#include "sdk/adnetwork/SimulatedAdvertiserPage.h"
#include "sdk/common/LocalSdks.h"
#include "sdk/common/SimulatedFullScreenAd.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace sdk;
using namespace sdk::adnetwork;
using testing_support::UiDriver;

// Every event of one ad as its name, checked never to come inside the call that caused it.
struct Journal {
    // The handlers hold the journal's address, so a watched journal has to stay where it is for as
    // long as the ad can raise events.
    void Watch(FullScreenAd& ad) {
        ad.OnAdFullScreenContentOpened.Add([this] { Note("opened"); });
        ad.OnAdFullScreenContentClosed.Add([this] { Note("closed"); });
        ad.OnAdFullScreenContentFailed.Add([this](const AdError&) { Note("failed"); });
        ad.OnAdPaid.Add([this](const AdValue& value) { Note("paid " + std::to_string(value.Value)); });
    }
    void Note(const std::string& what) {
        // EXPECT and not ASSERT, so an event that comes too early is still recorded and the order
        // check stays readable.
        EXPECT_FALSE(insideCall) << what << " came inside the call";
        names.push_back(what);
    }
    // Raised by a test just before a load or show and lowered right after it, so an event raised
    // from within the call finds it true. A test that leaves it false checks the order alone.
    bool insideCall = false;
    std::vector<std::string> names;
};

class AdNetworkStandInTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(1080, 1920);
    }
    // Answers are delivered while the world advances, so a test has to run it after a call before
    // it looks at the outcome.
    void Run(double seconds) { engine::World::Current().RunFor(seconds, 100); }
    LocalAdNetwork network_;
};

TEST_F(AdNetworkStandInTest, EachScriptedAnswerOfTheFullScreenFormats) {
    struct Case {
        const char* name;
        AdNetworkFormat format;
        LoadAnswer load;
        ShowAnswer show;
        std::vector<std::string> events;  // "loaded"/"load error" first
    };
    // An empty {} stands for the default answer. "paid 500" is the value the network reports when
    // no other is scripted. The silent rows check that nothing comes: a silent show leaves
    // "loaded" alone, and a silent load leaves an empty list.
    const std::vector<Case> cases = {
        {"app-open complete",
         AdNetworkFormat::AppOpen,
         {},
         {ShowOutcome::Complete, 0.2, 1},
         {"loaded", "opened", "paid 500", "closed"}},
        {"interstitial fails to show",
         AdNetworkFormat::Interstitial,
         {},
         {ShowOutcome::DisplayFailure, 0.1, 0},
         {"loaded", "failed"}},
        {"interstitial silent", AdNetworkFormat::Interstitial, {}, {ShowOutcome::Silent, 0, 0}, {"loaded"}},
        {"rewarded to the end",
         AdNetworkFormat::Rewarded,
         {},
         {ShowOutcome::Complete, 0, 1},
         {"loaded", "opened", "paid 500", "reward", "closed"}},
        {"rewarded closed early",
         AdNetworkFormat::Rewarded,
         {},
         {ShowOutcome::ClosedBeforeReward, 0, 1},
         {"loaded", "opened", "paid 500", "closed"}},
        {"no fill", AdNetworkFormat::Interstitial, {LoadOutcome::NoFill, 0.3}, {}, {"load error"}},
        {"silent load", AdNetworkFormat::AppOpen, {LoadOutcome::Silent, 0}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh network for each row, so an answer one row never uses, such as the show pushed
        // for "no fill", can't be taken by the next row.
        LocalAdNetwork network;
        network.Script(c.format).Ads.Loads.Push(c.load);
        network.Script(c.format).Ads.Shows.Push(c.show);
        Journal journal;
        // Keeps the ad alive after the load callback returns. It stays null when the load fails or
        // is never answered, and the show part is then skipped.
        std::shared_ptr<FullScreenAd> held;
        // Takes the base type, so one lambda serves all three load calls: a pointer to each kind
        // of ad converts to it. Watching begins here, before the show, so that no event of the ad
        // is missed.
        auto answer = [&](const std::shared_ptr<FullScreenAd>& ad, const std::optional<AdError>& error) {
            journal.Note(error ? "load error" : "loaded");
            held = ad;
            if (ad) journal.Watch(*ad);
        };
        journal.insideCall = true;
        if (c.format == AdNetworkFormat::AppOpen)
            network.LoadAppOpenAd("unit", {}, answer);
        else if (c.format == AdNetworkFormat::Interstitial)
            network.LoadInterstitialAd("unit", {}, answer);
        else
            network.LoadRewardedAd("unit", {}, answer);
        journal.insideCall = false;
        Run(0.5);
        if (held) {
            EXPECT_EQ(held->GetAdUnitID(), "unit");
            journal.insideCall = true;
            // Show is not called through the base because the rewarded one also takes a reward
            // callback. The last branch counts on the table holding just these three formats.
            if (auto* rewarded = dynamic_cast<RewardedAd*>(held.get()))
                rewarded->Show([&](const Reward&) { journal.Note("reward"); });
            else if (auto* appOpen = dynamic_cast<AppOpenAd*>(held.get()))
                appOpen->Show();
            else
                dynamic_cast<InterstitialAd*>(held.get())->Show();
            journal.insideCall = false;
            Run(0.5);
            // While a scripted ad plays, the overlay shows the unit id.
            if (c.show.Outcome == ShowOutcome::Complete ||
                c.show.Outcome == ShowOutcome::ClosedBeforeReward) {
                // ASSERT because the next line dereferences the overlay. A failure here leaves the
                // whole test, not just this row.
                ASSERT_NE(SimulatedFullScreenAd::Current(), nullptr);
                EXPECT_EQ(SimulatedFullScreenAd::Current()->Placement(), "unit");
            }
            // Long enough for the slowest row to end: with 0.2 and 1 the ad is up at 0.5 s and has
            // closed by 1.5 s, the sum of both runs.
            Run(1);
        }
        EXPECT_EQ(journal.names, c.events);
        // Holds for each row, so a failed or silent show must not leave an overlay behind either.
        EXPECT_EQ(SimulatedFullScreenAd::Current(), nullptr);
    }
}

TEST_F(AdNetworkStandInTest, ADestroyedOrUsedAdRaisesNothingMoreAndASecondShowFails) {
    // A default answer rather than a pushed one, since this test calls Show three times on two
    // ads.
    network_.Script(AdNetworkFormat::Interstitial).Ads.Shows.SetDefault({ShowOutcome::Complete, 0.5, 1});
    std::shared_ptr<InterstitialAd> ad;
    network_.LoadInterstitialAd(
        "unit", {},
        [&](const std::shared_ptr<InterstitialAd>& loaded, const std::optional<AdError>&) { ad = loaded; });
    Run(1.2);
    ASSERT_TRUE(ad);
    Journal journal;
    journal.Watch(*ad);
    ad->Show();
    // Past the 0.5 s after which the ad opens but before it closes, so Destroy hits it in the
    // middle of playing.
    Run(0.7);
    ASSERT_NE(SimulatedFullScreenAd::Current(), nullptr);
    ad->Destroy();
    EXPECT_EQ(ad->GetResponseInfo(), nullptr);
    Run(2);
    // Opened and paid came before Destroy. The 2 s run would have brought "closed" as well had the
    // ad still been raising events.
    EXPECT_EQ(journal.names, (std::vector<std::string>{"opened", "paid 500"}));
    EXPECT_EQ(SimulatedFullScreenAd::Current(), nullptr);

    std::shared_ptr<InterstitialAd> second;
    network_.LoadInterstitialAd(
        "unit", {}, [&](const std::shared_ptr<InterstitialAd>& loaded, const std::optional<AdError>&) {
            second = loaded;
        });
    Run(1.2);
    Journal again;
    again.Watch(*second);
    second->Show();
    Run(2);
    // The ad has already played to its end, so this show is answered with "failed" and not with a
    // second "opened".
    second->Show();
    Run(0.2);
    EXPECT_EQ(again.names, (std::vector<std::string>{"opened", "paid 500", "closed", "failed"}));
}

TEST_F(AdNetworkStandInTest, InitializeAnswersEveryCallAndTheSettingsAreKept) {
    network_.SetiOSAppPauseOnBackground(true);
    network_.SetRaiseAdEventsOnMainThread(true);
    network_.SetRequestConfiguration({{"SIMULATOR", "device"}});
    std::vector<std::string> answers;
    auto record = [&](const InitializationStatus* status) {
        // A null status is how a failed initialisation is reported, recorded here as "none".
        answers.push_back(status ? "adapters " + std::to_string(status->AdapterStatusMap.size()) : "none");
    };
    network_.Initialize(record);
    // Called again before the first call is answered: both must get their own answer.
    network_.Initialize(record);
    // The two answers have to arrive before the switch to failure below, which is meant for the
    // third call alone.
    Run(0.1);
    network_.SetInitializeFails(true);
    network_.Initialize(record);
    Run(0.1);
    EXPECT_EQ(answers, (std::vector<std::string>{"adapters 1", "adapters 1", "none"}));
    EXPECT_TRUE(network_.IOSAppPauseOnBackground());
    EXPECT_TRUE(network_.RaiseAdEventsOnMainThread());
    EXPECT_EQ(network_.GetRequestConfiguration().TestDeviceIds,
              (std::vector<std::string>{"SIMULATOR", "device"}));
}

TEST_F(AdNetworkStandInTest, ATapOnARegisteredNativePartOpensTheAdvertiserPageAndBackClosesIt) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto* canvasRt = engine::RectTransform::Create("Canvas");
    canvasRt->GetGameObject()->AddComponent<engine::Canvas>();
    auto* part = engine::RectTransform::Create("Headline", canvasRt);
    // Centred on the canvas and 400 by 200, so that the tap has an area to hit.
    part->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    part->GetGameObject()->AddComponent<engine::Image>();

    auto loader = network_.CreateNativeAdLoader("native-unit");
    std::vector<std::string> events;
    std::shared_ptr<NativeAd> ad;
    loader->OnNativeAdLoaded.Add([&](const std::shared_ptr<NativeAd>& loaded) {
        events.push_back("loaded");
        ad = loaded;
    });
    loader->OnNativeAdClicked.Add([&] { events.push_back("clicked"); });
    loader->OnNativeAdClosed.Add([&] { events.push_back("closed"); });
    loader->LoadAd({});
    Run(1.2);
    ASSERT_TRUE(ad);
    int paid = 0;
    // Subscribed before the part is registered, so a payment raised by the registration or the
    // frames after it is counted.
    ad->OnPaidEvent.Add([&](const AdValue&) { ++paid; });
    EXPECT_TRUE(ad->RegisterHeadlineTextGameObject(part->GetGameObject()));
    // The same object takes a second role. It must still count as one ad: paid is 1 and not 2, and
    // one tap gives one "clicked".
    EXPECT_TRUE(ad->RegisterCallToActionTextGameObject(part->GetGameObject()));
    UiDriver::RunFrames(3);
    EXPECT_EQ(paid, 1);

    ASSERT_TRUE(UiDriver::Tap("Headline"));
    UiDriver::RunFrames(3);
    ASSERT_NE(SimulatedAdvertiserPage::Current(), nullptr);
    EXPECT_NE(UiDriver::Find(SimulatedAdvertiserPage::kObjectName), nullptr);
    // "closed" must not be there yet, as it belongs to the way back from the page and not to its
    // opening.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "clicked"}));
    ASSERT_TRUE(UiDriver::Tap(SimulatedAdvertiserPage::kBackButtonName));
    UiDriver::RunFrames(3);
    EXPECT_EQ(SimulatedAdvertiserPage::Current(), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "clicked", "closed"}));
    EXPECT_EQ(network_.LoadCalls(AdNetworkFormat::Native).at(0).UnitId, "native-unit");
}

TEST_F(AdNetworkStandInTest, TheScriptFileGivesPaidMicrosResponseInformationAndPicturesWithAbsentEntries) {
    test::TempDirectory dir;
    {
        // The inner block closes the stream, so the whole text is on disk before Install reads it.
        std::ofstream out(dir.Path() / LocalAdNetwork::kDefaultFileName);
        out << R"({"initialize": "failure",
                  "interstitial": {"load": ["no_fill"], "paid_micros": 1250, "ad_source": "Src",
                                   "ad_source_instance": null, "mediation_group_name": "group_a"},
                  "native": {"headline": "Hello", "icon": null,
                             "images": [{"name": "a", "width": 10, "height": 5}, null, {"name": "c"}]}})";
    }
    LocalSdks::Install(dir.Path());
    // The cast is on a pointer, so another kind of network gives null and a failed check instead
    // of an exception.
    auto* network = dynamic_cast<LocalAdNetwork*>(&AdNetworkSdk::Get());
    ASSERT_NE(network, nullptr);
    EXPECT_EQ(network->PaidValue(AdNetworkFormat::Interstitial).Value, 1250);
    const ResponseInfo info = network->ResponseInfoOf(AdNetworkFormat::Interstitial);
    ASSERT_TRUE(info.LoadedAdapterResponseInfo);
    EXPECT_EQ(info.LoadedAdapterResponseInfo->AdSourceName, "Src");
    EXPECT_EQ(info.LoadedAdapterResponseInfo->AdSourceInstanceName, std::nullopt);
    EXPECT_EQ(info.ResponseExtras.at("mediation_group_name"), "group_a");
    EXPECT_EQ(network->Native().Headline, "Hello");
    EXPECT_EQ(network->Native().Icon, std::nullopt);
    ASSERT_EQ(network->Native().Images.size(), 3u);
    EXPECT_EQ(network->Native().Images[0]->Width, 10);
    // A null picture keeps its place: the list still has 3 entries and "c" stays at index 2.
    EXPECT_FALSE(network->Native().Images[1]);
    EXPECT_EQ(network->Native().Images[2]->Name, "c");
    std::optional<AdError> error;
    network->LoadInterstitialAd(
        "x", {}, [&](const std::shared_ptr<InterstitialAd>&, const std::optional<AdError>& e) { error = e; });
    // Starts as true so that an Initialize that is never answered fails the check below, just like
    // one that succeeds.
    bool initialized = true;
    network->Initialize([&](const InitializationStatus* status) { initialized = status != nullptr; });
    Run(1.2);
    EXPECT_TRUE(error);
    EXPECT_FALSE(initialized);

    {
        std::ofstream out(dir.Path() / "bad.json");
        out << R"({"native": {"images": [3]}})";
    }
    // The result is dropped because the log is what counts: a bad entry is reported with its path
    // in the JSON, here index 0 of the images.
    LocalAdNetwork::FromFile((dir.Path() / "bad.json").string());
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "native.images[0]"));
    // Takes the network out of the global slot, so later tests don't find one scripted to fail.
    AdNetworkSdk::Install(nullptr);
}

}  // namespace

// The consent answer: the form screen that asks for it, where it is kept, and how every stand-in
// honours it when it starts.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/admediation/LocalAdMediation.h"
#include "sdk/adnetwork/LocalAdNetwork.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/attribution/LocalAttribution.h"
#include "sdk/consent/ConsentFormScreen.h"
#include "sdk/consent/ConsentSdk.h"
#include "sdk/consent/LocalConsent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace sdk::consent;
using testing_support::UiDriver;

// A file that can't be opened reads as an empty string, so a search in it fails its check instead
// of throwing.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each NewRun builds a new platform on the same state file, which is how a test plays a restart.
// Gather then goes through the consent step, and the answer is given by a tap, by Choose or in
// advance.
class ConsentAnswerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Screen::SetSize(540, 960);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    void TearDown() override {
        ConsentSdk::Install(nullptr);
        EngineTest::TearDown();
    }
    std::string StateFile() const { return (dir_.Path() / LocalConsent::kStateFileName).string(); }
    // The platform of a run, on the kept state, answered by the person at the screen.
    std::shared_ptr<LocalConsent> NewRun() {
        // The path is the same at each call, so a later run reads what an earlier one wrote. The
        // presenter and the global install are not kept in that file and have to be set again each
        // time.
        auto consent = std::make_shared<LocalConsent>(StateFile());
        consent->SetFormRequired(true);
        consent->SetFormPresenter(ConsentFormScreen::Presenter());
        ConsentSdk::Install(consent);
        return consent;
    }
    // The start-up's consent step: update, then the form if required. True when it completed.
    bool Gather(LocalConsent& consent) {
        bool done = false;
        consent.Update({}, [&](const std::optional<FormError>&) {
            // Asked from inside the update's callback, because whether a form is required is
            // settled by the update.
            consent.LoadAndShowConsentFormIfRequired([&](const std::optional<FormError>&) { done = true; });
        });
        // Enough frames for both callbacks when no form is needed. If a form is up, done is still
        // false here, so false means that the person has yet to answer.
        UiDriver::RunFrames(3);
        return done;
    }
    test::TempDirectory dir_;
};

TEST_F(ConsentAnswerTest, TheFormIsModalAndATapBesideItReachesNothingBelow) {
    // A game button under the form, where the veil covers it but the form's card does not.
    engine::RectTransform* canvas = engine::RectTransform::Create("GameCanvas");
    canvas->GetGameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* below = engine::RectTransform::Create("GameButton", canvas);
    // Centred at (270, 60) and 400 by 100, so it spans x 70 to 470 and y 10 to 110, near the
    // bottom of the screen.
    below->SetLayout({0, 0}, {0, 0}, {0.5f, 0.5f}, {270, 60}, {400, 100});
    below->GetGameObject()->AddComponent<engine::Image>();
    int gameClicks = 0;
    below->GetGameObject()->AddComponent<engine::Button>()->OnClick().AddListener(*canvas->GetGameObject(),
                                                                                  [&] { ++gameClicks; });
    // Shows first that the button works at this point. Without it, the unchanged count under the
    // form could come from a tap that never hit anything.
    UiDriver::TapAt({270, 60});
    ASSERT_EQ(gameClicks, 1);

    auto consent = NewRun();
    EXPECT_FALSE(Gather(*consent));
    ConsentFormScreen* form = ConsentFormScreen::Current();
    ASSERT_NE(form, nullptr);
    EXPECT_NE(UiDriver::Find("ConsentSimulated"), nullptr) << "labelled simulated";
    // The same point as before, now with the form up: the count has to stay at 1.
    UiDriver::TapAt({270, 60});
    EXPECT_EQ(gameClicks, 1);
    // An open form isn't an answer yet, so ads stay blocked.
    EXPECT_FALSE(consent->CanRequestAds());
    // Kept across scene loads, and answered while the game's time stands still.
    engine::SceneManager::RegisterScene(
        "Next", [] { engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>(); });
    // The new scene makes its own EventSystem, which the tap on the decline button needs. The form
    // must be the same object afterwards, not a new one.
    engine::SceneManager::LoadScene("Next");
    ASSERT_EQ(ConsentFormScreen::Current(), form);
    engine::Time::SetTimeScale(0);
    ASSERT_TRUE(UiDriver::Tap(ConsentFormScreen::kDeclineButtonName));
    UiDriver::RunFrames(2);
    EXPECT_EQ(ConsentFormScreen::Current(), nullptr);
    EXPECT_EQ(consent->GetConsentAnswer(), ConsentAnswer::Declined);
    EXPECT_TRUE(consent->CanRequestAds()) << "any answer lets ads be requested";
    EXPECT_EQ(gameClicks, 1);
}

TEST_F(ConsentAnswerTest, TheAnswerSurvivesARestartAndACorruptFileOrAResetAsksAgain) {
    {
        auto consent = NewRun();
        // The result is ignored, as the form is still open at this point and the tap below answers
        // it.
        Gather(*consent);
        ASSERT_TRUE(UiDriver::Tap(ConsentFormScreen::kAcceptButtonName));
        UiDriver::RunFrames(2);
    }
    // The space after the colon is part of the state file's layout; a change in how it is written
    // breaks this search.
    EXPECT_NE(ReadAll(StateFile()).find("\"answer\": \"accepted\""), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(StateFile() + ".tmp")) << "written whole, then moved in place";
    {
        auto consent = NewRun();
        EXPECT_EQ(consent->GetConsentAnswer(), ConsentAnswer::Accepted);
        EXPECT_TRUE(Gather(*consent)) << "no form for a kept answer";
        EXPECT_EQ(ConsentFormScreen::Current(), nullptr);
        consent->Reset();
        EXPECT_EQ(consent->GetConsentAnswer(), ConsentAnswer::None);
        // Asked again on the same platform object, so Reset must clear the answer in memory and
        // not only on disk.
        EXPECT_FALSE(Gather(*consent));
        EXPECT_NE(ConsentFormScreen::Current(), nullptr) << "a reset forgets";
        ConsentFormScreen::Current()->Choose(ConsentAnswer::Declined);
        UiDriver::RunFrames(2);
    }
    // Three kinds of damage: good JSON with an unknown answer, text that isn't JSON, and JSON that
    // is a list and not an object. In the first, the status "Obtained" must not count without a
    // valid answer.
    for (const char* corrupt : {"{\"status\": \"Obtained\", \"answer\": \"maybe\"}", "not json", "[1, 2]"}) {
        SCOPED_TRACE(corrupt);
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before NewRun reads it.
        std::ofstream(StateFile(), std::ios::trunc) << corrupt;
        auto consent = NewRun();
        // Exactly one error per damaged file. This relies on the log being cleared at the end of
        // each round.
        EXPECT_EQ(LogSink().Count(engine::LogLevel::Error), 1u);
        EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, StateFile()));
        EXPECT_EQ(consent->GetConsentAnswer(), ConsentAnswer::None);
        EXPECT_FALSE(consent->CanRequestAds());
        EXPECT_FALSE(Gather(*consent));
        ASSERT_NE(ConsentFormScreen::Current(), nullptr) << "no answer: asked again";
        // Answering closes the form, so the next round doesn't find this one still open.
        ConsentFormScreen::Current()->Choose(ConsentAnswer::Accepted);
        UiDriver::RunFrames(2);
        LogSink().Clear();
    }
}

TEST_F(ConsentAnswerTest, EveryStandInRecordsTheAnswerItStartedWith) {
    struct Case {
        const char* name;
        ConsentAnswer answer;
    };
    for (const Case& c : {Case{"none", ConsentAnswer::None}, Case{"accepted", ConsentAnswer::Accepted},
                          Case{"declined", ConsentAnswer::Declined}}) {
        SCOPED_TRACE(c.name);
        test::TempDirectory files;
        // Made without a state file, so no round can pick up an answer kept by another.
        auto consent = std::make_shared<LocalConsent>();
        ConsentSdk::Install(consent);
        if (c.answer != ConsentAnswer::None) {
            consent->SetFormRequired(true);
            // The answer is ready before the form is required, so no presenter and no tap are
            // needed and Gather can finish by itself.
            consent->AnswerInAdvance(c.answer);
            Gather(*consent);
            ASSERT_EQ(consent->GetConsentAnswer(), c.answer);
        }
        // Having no answer counts the same as a refusal: only an accepted one allows personal
        // data.
        const bool personal = c.answer == ConsentAnswer::Accepted;

        sdk::analytics::LocalAnalytics analytics((files.Path() / "analytics.jsonl").string());
        analytics.GetDefaultApp();
        analytics.LogEvent("level_start_Normal");
        EXPECT_EQ(analytics.StartConsent(), c.answer);
        const std::string analyticsText = ReadAll(files.Path() / "analytics.jsonl");
        // The log lines are compact JSON with no space after the colon, unlike the state file.
        EXPECT_NE(analyticsText.find(std::string("\"consent\":\"") + c.name + "\""), std::string::npos);
        // Compares two truths, so it checks both ways: the id must be there after "accepted" and
        // must be missing after "none" or "declined".
        EXPECT_EQ(analyticsText.find("app_instance_id") != std::string::npos, personal);

        sdk::attribution::LocalAttribution attribution((files.Path() / "attribution.jsonl").string());
        attribution.Start();
        attribution.SendEvent("af_inters_displayed", {});
        EXPECT_EQ(attribution.StartConsent(), c.answer);
        const std::string attributionText = ReadAll(files.Path() / "attribution.jsonl");
        EXPECT_NE(attributionText.find(std::string("\"consent\":\"") + c.name + "\""), std::string::npos);
        // The same rule for attribution, whose identifier is the device id.
        EXPECT_EQ(attributionText.find("device_id") != std::string::npos, personal);

        sdk::admediation::LocalAdMediation mediation("US");
        mediation.InitializeSdk();
        EXPECT_EQ(mediation.StartConsent(), c.answer);
        EXPECT_EQ(mediation.ServesPersonalisedAds(), personal);
        sdk::adnetwork::LocalAdNetwork network;
        // No callback is passed: the answer is recorded by the call itself, without the world
        // having to run first.
        network.Initialize(nullptr);
        EXPECT_EQ(network.StartConsent(), c.answer);
        EXPECT_EQ(network.ServesPersonalisedAds(), personal);
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "sdk/common/LocalSdks.h"
#include "sdk/consent/ConsentSdk.h"
#include "sdk/consent/LocalConsent.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace sdk::consent;

// Every completion as "ok" or "error <code>", with the real time it came at and whether it came
// inside the call that asked for it.
struct Completions {
    // The callback keeps a pointer to this object, so the recorder must stay in place and outlive
    // every answer that can still come.
    ConsentCallback Callback() {
        return [this](const std::optional<FormError>& error) {
            EXPECT_FALSE(insideCall) << "a completion came inside its call";
            // No error means success. An error with code 2 is kept as "error 2", so a whole
            // exchange compares as a list of strings.
            answers.push_back(error ? "error " + std::to_string(error->ErrorCode) : "ok");
            // Pushed together with the answer, so times[i] belongs to answers[i].
            times.push_back(engine::Time::RealTime());
        };
    }
    bool insideCall = false;
    std::vector<std::string> answers;
    std::vector<double> times;
};

class ConsentStandInTest : public testing_support::EngineTest {
protected:
    void Run(double seconds) { engine::World::Current().RunFor(seconds, 100); }
    // The flag is up just for the length of the call, so an answer given synchronously fails the
    // test, while one that comes in a later Run passes.
    void Update(LocalConsent& consent, Completions& into, ConsentRequestParameters parameters = {}) {
        into.insideCall = true;
        consent.Update(parameters, into.Callback());
        into.insideCall = false;
    }
    void ShowFormIfRequired(LocalConsent& consent, Completions& into) {
        into.insideCall = true;
        consent.LoadAndShowConsentFormIfRequired(into.Callback());
        into.insideCall = false;
    }
};

TEST_F(ConsentStandInTest, ScriptedUpdatesAndFormsSetTheStatusTheGameReads) {
    struct Case {
        const char* name;
        bool formRequired;
        UpdateAnswer update;
        FormAnswer form;
        std::vector<std::string> answers;  // the update's, then the form's
        ConsentStatus status;
        bool canRequestAds;
        // A form that fails or stays silent counts as shown too: both of those cases expect 1.
        int formsShown;
    };
    // In "update error" the update did answer, so the form is asked for as well. With the status
    // still Unknown that call completes with "ok" and shows nothing, which gives {"error 1", "ok"}
    // and 0 forms. In "update silent" no answer comes, the form is never asked for and the list
    // stays empty.
    const std::vector<Case> cases = {
        {"not required", false, {}, {}, {"ok", "ok"}, ConsentStatus::NotRequired, true, 0},
        {"required, consent given",
         true,
         {},
         {FormOutcome::Consent, 0},
         {"ok", "ok"},
         ConsentStatus::Obtained,
         true,
         1},
        {"required, form error",
         true,
         {},
         {FormOutcome::Error, 0},
         {"ok", "error 2"},
         ConsentStatus::Required,
         false,
         1},
        {"required, form silent",
         true,
         {},
         {FormOutcome::Silent, 0},
         {"ok"},
         ConsentStatus::Required,
         false,
         1},
        {"update error",
         true,
         {UpdateOutcome::Error, 0},
         {},
         {"error 1", "ok"},
         ConsentStatus::Unknown,
         false,
         0},
        {"update silent", true, {UpdateOutcome::Silent, 0}, {}, {}, ConsentStatus::Unknown, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalConsent consent;
        consent.SetFormRequired(c.formRequired);
        consent.Updates.Push(c.update);
        consent.ConsentForms.Push(c.form);
        Completions update, form;
        Update(consent, update);
        Run(0.2);
        // The form is asked for only once the update has answered, as a caller would.
        if (!update.answers.empty()) ShowFormIfRequired(consent, form);
        Run(0.2);
        // Joined in the order they were asked for, so one list shows both which calls answered and
        // how.
        std::vector<std::string> all = update.answers;
        all.insert(all.end(), form.answers.begin(), form.answers.end());
        EXPECT_EQ(all, c.answers);
        EXPECT_EQ(consent.GetConsentStatus(), c.status);
        EXPECT_EQ(consent.CanRequestAds(), c.canRequestAds);
        EXPECT_EQ(consent.FormsShown(ConsentForm::Consent), c.formsShown);
    }
}

TEST_F(ConsentStandInTest, AnswersComeAfterTheirRealTimeDelayAlsoWhileGameTimeStands) {
    // With game time stopped, a delay counted in game time would never end.
    engine::Time::SetTimeScale(0);
    LocalConsent consent;
    consent.SetFormRequired(true);
    consent.Updates.Push({UpdateOutcome::Success, 1.5});
    Completions update;
    const double asked = engine::Time::RealTime();
    Update(consent, update);
    // 1.4 s is short of the 1.5 s delay, so nothing may have come; the next 0.3 s bring the total
    // to 1.7 s, past it.
    Run(1.4);
    EXPECT_TRUE(update.answers.empty());
    Run(0.3);
    // Must be an ASSERT: times[0] below exists only if an answer came.
    ASSERT_EQ(update.answers, std::vector<std::string>{"ok"});
    EXPECT_NEAR(update.times[0] - asked, 1.5, 0.05);
}

TEST_F(ConsentStandInTest, DebugGeographyDecidesWhetherTheFormIsRequired) {
    for (auto [geography, required] : std::vector<std::pair<DebugGeography, bool>>{
             {DebugGeography::EEA, true}, {DebugGeography::NotEEA, false}}) {
        LocalConsent consent;
        consent.SetFormRequired(!required);
        Completions update;
        ConsentRequestParameters parameters;
        parameters.DebugSettings.Geography = geography;
        parameters.DebugSettings.TestDeviceHashedIds = {"device"};
        Update(consent, update, parameters);
        Run(0.2);
        EXPECT_EQ(consent.GetConsentStatus(),
                  required ? ConsentStatus::Required : ConsentStatus::NotRequired);
        ASSERT_EQ(consent.UpdateRequests().size(), 1u);
        EXPECT_EQ(consent.UpdateRequests()[0].DebugSettings.TestDeviceHashedIds,
                  std::vector<std::string>{"device"});
    }
}

TEST_F(ConsentStandInTest, TheViewersFormWaitsForTheChoiceAndCountsItOnce) {
    LocalConsent consent;
    consent.SetFormRequired(true);
    std::vector<ConsentForm> shown;
    std::function<void(ConsentAnswer)> choose;
    // The presenter stores the done function instead of calling it, which leaves the form open
    // until the test makes the choice itself.
    consent.SetFormPresenter([&](ConsentForm form, std::function<void(ConsentAnswer)> done) {
        shown.push_back(form);
        choose = std::move(done);
    });
    Completions update, form;
    Update(consent, update);
    Run(0.2);
    ShowFormIfRequired(consent, form);
    // Longer than the 0.2 s that is enough for a scripted answer, so an empty list here shows that
    // the form waits for the viewer and not for a delay.
    Run(0.5);
    ASSERT_EQ(shown, std::vector<ConsentForm>{ConsentForm::Consent});
    EXPECT_TRUE(form.answers.empty());
    EXPECT_FALSE(consent.CanRequestAds());
    // The choice must not complete the form from inside choose either, so the flag is raised by
    // hand around both calls.
    form.insideCall = true;
    choose(ConsentAnswer::Declined);
    // A second choice for the same form must change nothing: one "ok" is recorded and the answer
    // stays Declined.
    choose(ConsentAnswer::Accepted);
    form.insideCall = false;
    Run(0.2);
    EXPECT_EQ(form.answers, std::vector<std::string>{"ok"});
    // Declining is a choice as well. Ads may be requested once the form is answered, whatever the
    // answer was.
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(consent.GetConsentAnswer(), ConsentAnswer::Declined);  // the first choice counts
}

TEST_F(ConsentStandInTest, PrivacyOptionsFormOnlyWhereRequired) {
    for (bool required : {false, true}) {
        SCOPED_TRACE(required);
        LocalConsent consent;
        consent.SetFormRequired(true);
        consent.SetPrivacyOptionsRequired(required);
        // Queued in both passes. Where the options are not required, the call must still end in
        // "error 3" with no form shown, despite the waiting answer.
        consent.PrivacyForms.Push({FormOutcome::Consent, 0});
        Completions update, privacy;
        Update(consent, update);
        Run(0.2);
        EXPECT_EQ(consent.GetPrivacyOptionsRequirementStatus(),
                  required ? PrivacyOptionsRequirementStatus::Required
                           : PrivacyOptionsRequirementStatus::NotRequired);
        consent.ShowPrivacyOptionsForm(privacy.Callback());
        Run(0.2);
        EXPECT_EQ(privacy.answers, std::vector<std::string>{required ? "ok" : "error 3"});
        EXPECT_EQ(consent.FormsShown(ConsentForm::PrivacyOptions), required ? 1 : 0);
    }
}

TEST_F(ConsentStandInTest, ConsentIsKeptBetweenRunsUntilReset) {
    test::TempDirectory dir;
    const std::string state = (dir.Path() / LocalConsent::kStateFileName).string();
    {
        LocalConsent first(state);
        first.SetFormRequired(true);
        first.ConsentForms.Push({FormOutcome::Consent, 0});
        Completions update, form;
        Update(first, update);
        Run(0.2);
        ShowFormIfRequired(first, form);
        Run(0.2);
        ASSERT_TRUE(first.CanRequestAds());
    }
    {
        LocalConsent second(state);
        // Read before any update is made, so the status can come only from the state file.
        EXPECT_EQ(second.GetConsentStatus(), ConsentStatus::Obtained);
        EXPECT_TRUE(second.CanRequestAds());
        // A later update in a place that still requires consent keeps it.
        second.SetFormRequired(true);
        Completions update;
        Update(second, update);
        Run(0.2);
        EXPECT_EQ(second.GetConsentStatus(), ConsentStatus::Obtained);
        second.Reset();
        EXPECT_FALSE(second.CanRequestAds());
    }
    EXPECT_EQ(LocalConsent(state).GetConsentStatus(), ConsentStatus::Unknown);
}

TEST_F(ConsentStandInTest, AnswersForAGoneStandInAreDropped) {
    Completions update;
    {
        LocalConsent consent;
        consent.Updates.Push({UpdateOutcome::Success, 0.5});
        Update(consent, update);
    }
    // Runs well past the 0.5 s delay, so an answer that was still pending would have come by now.
    Run(1);
    EXPECT_TRUE(update.answers.empty());
}

TEST_F(ConsentStandInTest, ScriptFileAndInstall) {
    test::TempDirectory dir;
    {
        // The inner block closes the stream, so the whole text is on disk before Install reads the
        // directory.
        std::ofstream out(dir.Path() / LocalConsent::kDefaultFileName);
        out << R"({"form_required": true, "update": [{"answer": "error", "delay": 0.5}],
                  "update_default": "success", "consent_form_default": "consent"})";
    }
    sdk::LocalSdks::Install(dir.Path());
    IConsent& consent = ConsentSdk::Get();
    Completions first, second, form;
    consent.Update({}, first.Callback());
    // The scripted error has a delay of 0.5 s, so 0.7 s is enough for it.
    Run(0.7);
    EXPECT_EQ(first.answers, std::vector<std::string>{"error 1"});
    // The one listed update is used up, so this request gets update_default and succeeds. The
    // status then becomes Required from form_required.
    consent.Update({}, second.Callback());
    Run(0.2);
    EXPECT_EQ(consent.GetConsentStatus(), ConsentStatus::Required);
    consent.LoadAndShowConsentFormIfRequired(form.Callback());
    Run(0.2);
    EXPECT_EQ(form.answers, std::vector<std::string>{"ok"});
    EXPECT_TRUE(consent.CanRequestAds());

    // A bad file is named in the log and the defaults stand.
    {
        std::ofstream out(dir.Path() / "bad.json");
        out << R"({"update": ["maybe"]})";
    }
    auto bad = LocalConsent::FromFile((dir.Path() / "bad.json").string(), "");
    // The message must name the entry by its index, and the refused entry must not end up in the
    // queue.
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "update[0]"));
    EXPECT_EQ(bad->Updates.Queue().size(), 0u);
    // A number too large for a double is refused as bad JSON, never thrown out of the start.
    {
        std::ofstream out(dir.Path() / "huge.json");
        out << R"({"form_required": 1e99999})";
    }
    auto huge = LocalConsent::FromFile((dir.Path() / "huge.json").string(), "");
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Error, "not valid JSON"));
    EXPECT_NE(huge, nullptr);
    // ConsentSdk is reached through static calls, so what is installed there would otherwise
    // outlast this test.
    ConsentSdk::Install(nullptr);
}

}  // namespace

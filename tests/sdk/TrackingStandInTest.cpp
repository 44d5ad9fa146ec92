#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/attribution/LocalAttribution.h"
#include "sdk/common/SdkError.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace sdk;

// Parses every line as a document of its own. A file that cannot be opened gives an empty list,
// which the size checks then catch.
std::vector<engine::Json> ReadLines(const std::string& path) {
    std::vector<engine::Json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(engine::Json::parse(line));
    return out;
}

class TrackingStandInTest : public testing_support::EngineTest {
protected:
    test::TempDirectory dir_;
};

TEST_F(TrackingStandInTest, AnalyticsEventsAreKeptAndAppendedAsJsonLines) {
    const auto file = (dir_.Path() / "sub" / analytics::LocalAnalytics::kDefaultFileName).string();
    analytics::LocalAnalytics local(file);
    local.LogEvent("ad_inter_display");
    local.LogEvent("ad_impression", {{"ad_source", "net"}, {"value", 0.001234}});

    ASSERT_EQ(local.Events().size(), 2u);
    EXPECT_EQ(local.Events()[1].Parameters[1], analytics::Parameter("value", 0.001234));
    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    // Comparing the dumped text fixes the order of the keys and the form of the numbers as well as
    // the values.
    EXPECT_EQ(lines[0].dump(), R"({"event":"ad_inter_display","parameters":{},"consent":"none"})");
    EXPECT_EQ(lines[1].dump(),
              R"({"event":"ad_impression","parameters":{"ad_source":"net","value":0.001234},"consent":"none"})");

    local.SetFailEvents(true);
    EXPECT_THROW(local.LogEvent("x"), SdkError);
    // The failed event must not reach the file, which still has its two lines.
    EXPECT_EQ(ReadLines(file).size(), 2u);
}

TEST_F(TrackingStandInTest, DependencyCheckAnswersAsScripted) {
    analytics::LocalAnalytics local;
    std::vector<analytics::DependencyStatus> answers;
    auto record = [&](analytics::DependencyStatus s) { answers.push_back(s); };

    local.SetDependencyStatus(analytics::DependencyStatus::UnavailableMissing);
    local.CheckAndFixDependenciesAsync(record);
    EXPECT_EQ(answers, std::vector{analytics::DependencyStatus::UnavailableMissing});

    local.SetCheckAnswer(AnswerMode::Late);
    local.CheckAndFixDependenciesAsync(record);
    local.CheckAndFixDependenciesAsync(record);
    EXPECT_EQ(answers.size(), 1u);
    // Changed while two checks are waiting: they report the status at the time of release,
    // Available, not the one set when they were asked.
    local.SetDependencyStatus(analytics::DependencyStatus::Available);
    EXPECT_EQ(local.AnswerPendingChecks(), 2u);
    EXPECT_EQ(answers.back(), analytics::DependencyStatus::Available);

    local.SetCheckAnswer(AnswerMode::Throw);
    EXPECT_THROW(local.CheckAndFixDependenciesAsync(record), SdkError);
    // One answered at once and two late make 3; the check that threw is not counted.
    EXPECT_EQ(local.DependencyChecksStarted(), 3);
}

TEST_F(TrackingStandInTest, AttributionCallsAreKeptAndAppendedAsJsonLines) {
    const auto file = (dir_.Path() / attribution::LocalAttribution::kDefaultFileName).string();
    attribution::LocalAttribution local(file);
    // The trailing space is part of the event name and must reach the file untrimmed.
    local.SendEvent("af_inters_call_show ", {});
    local.LogAdRevenue({"net", attribution::MediationNetwork::Gma, "USD", 0.5},
                       {{"ad_unit_name", "u"}, {"value", "0.5"}});

    auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dump(), R"({"event":"af_inters_call_show ","values":{},"consent":"none"})");
    EXPECT_EQ(
        lines[1].dump(),
        R"({"ad_revenue":{"monetization_network":"net","mediation_network":"gma","currency":"USD","revenue":0.5},)"
        R"("parameters":{"ad_unit_name":"u","value":"0.5"},"consent":"none"})");
    ASSERT_EQ(local.Calls().size(), 2u);
    EXPECT_TRUE(local.Calls()[1].Revenue.has_value());

    local.SetFailCalls(true);
    EXPECT_THROW(local.SendEvent("x", {}), SdkError);
    EXPECT_THROW(local.LogAdRevenue({}, {}), SdkError);
    // Neither of the two failed calls is kept.
    EXPECT_EQ(local.Calls().size(), 2u);
}

}  // namespace

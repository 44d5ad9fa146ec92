/*
 * Checks how remote config values are read as types, and how LocalRemoteConfig moves them from a
 * source into force. A value passes through two steps: a fetch takes it from the file or the
 * scripted map, and an activation makes it visible to GetValue. Until then the defaults answer,
 * and a key found nowhere gives a static value. The later tests make either step fail, be late or
 * throw, and check that the values in force stay as they were.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/common/SdkError.h"
#include "sdk/remoteconfig/ConfigValue.h"
#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace {

using namespace sdk;
using namespace sdk::remoteconfig;

// Replaces any earlier content. The stream closes on return, so a fetch made right after sees the
// complete text.
void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

TEST(ConfigValueTest, TypedReadsOfTexts) {
    struct Case {
        std::string text;
        // An empty optional means that the read must throw std::invalid_argument, not that it
        // returns some fallback.
        std::optional<int64_t> asLong;
        std::optional<double> asDouble;
        std::optional<bool> asBool;
    };
    // The edges are at the top of the 64-bit range: 9223372036854775807 still fits a long, while
    // one more must throw as a long yet still reads as a double. Spaces around a number and a
    // leading plus are accepted. Only "1" and "0" read as all three types; "42" is a number but
    // not a boolean.
    const std::vector<Case> cases = {
        {"42", 42, 42.0, std::nullopt},
        {" -7 ", -7, -7.0, std::nullopt},
        {"+3", 3, 3.0, std::nullopt},
        {"9223372036854775807", INT64_MAX, 9223372036854775807.0, std::nullopt},
        {"9223372036854775808", std::nullopt, 9223372036854775808.0, std::nullopt},
        {"2.5", std::nullopt, 2.5, std::nullopt},
        {"1", 1, 1.0, true},
        {"0", 0, 0.0, false},
        {"TRUE", std::nullopt, std::nullopt, true},
        {"off", std::nullopt, std::nullopt, false},
        {"", std::nullopt, std::nullopt, false},
        {"abc", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text '" + c.text + "'");
        ConfigValue v(c.text, ValueSource::RemoteValue);
        // The text comes back unchanged, with the spaces of " -7 " still in it.
        EXPECT_EQ(v.StringValue(), c.text);
        if (c.asLong)
            EXPECT_EQ(v.LongValue(), *c.asLong);
        else
            EXPECT_THROW(v.LongValue(), std::invalid_argument);
        if (c.asDouble)
            EXPECT_DOUBLE_EQ(v.DoubleValue(), *c.asDouble);
        else
            EXPECT_THROW(v.DoubleValue(), std::invalid_argument);
        if (c.asBool)
            EXPECT_EQ(v.BooleanValue(), *c.asBool);
        else
            EXPECT_THROW(v.BooleanValue(), std::invalid_argument);
    }
}

class LocalRemoteConfigTest : public testing_support::EngineTest {
protected:
    // Runs a fetch and an activation, both answered at once, and returns the fetch's end state.
    TaskStatus FetchAndActivate(LocalRemoteConfig& rc) {
        TaskStatus fetched = TaskStatus::Canceled;
        // Writes to a local through a reference, so this helper suits only fetches answered inside
        // the call or not at all. With no answer, the result stays Canceled.
        rc.FetchAsync(std::chrono::seconds(0), [&](TaskStatus s) { fetched = s; });
        // A failed or canceled fetch is not activated, which lets the tests check that the earlier
        // values stay.
        if (fetched == TaskStatus::RanToCompletion) rc.ActivateAsync(nullptr);
        return fetched;
    }
    test::TempDirectory dir_;
};

TEST_F(LocalRemoteConfigTest, ValuesComeFromTheFileAfterActivationAndDefaultsBefore) {
    const auto file = dir_.Path() / LocalRemoteConfig::kDefaultFileName;
    // The same key has 45 here and 30 in the defaults, so each read shows which of the two is in
    // force. The file holds JSON numbers and a boolean, not just strings.
    WriteFile(
        file,
        R"({"inter_ad_capping_time": 45, "inter_ad_on_off": false, "open_ad_id": "abc", "ratio": 0.5})");
    LocalRemoteConfig rc(file.string());
    rc.SetDefaultsAsync({{"inter_ad_capping_time", "30"}, {"rate_on_off", "true"}}, nullptr);

    EXPECT_EQ(rc.GetValue("inter_ad_capping_time").LongValue(), 30);
    EXPECT_EQ(rc.GetValue("inter_ad_capping_time").Source(), ValueSource::DefaultValue);

    TaskStatus fetched = TaskStatus::Canceled;
    rc.FetchAsync(std::chrono::seconds(0), [&](TaskStatus s) { fetched = s; });
    EXPECT_EQ(fetched, TaskStatus::RanToCompletion);
    EXPECT_EQ(rc.Info().Status, LastFetchStatus::Success);
    // Fetched but not yet activated: the defaults stay in force.
    EXPECT_EQ(rc.GetValue("inter_ad_capping_time").LongValue(), 30);

    rc.ActivateAsync(nullptr);
    EXPECT_EQ(rc.GetValue("inter_ad_capping_time").LongValue(), 45);
    EXPECT_EQ(rc.GetValue("inter_ad_capping_time").Source(), ValueSource::RemoteValue);
    EXPECT_FALSE(rc.GetValue("inter_ad_on_off").BooleanValue());
    EXPECT_EQ(rc.GetValue("open_ad_id").StringValue(), "abc");
    EXPECT_DOUBLE_EQ(rc.GetValue("ratio").DoubleValue(), 0.5);
    // This key is not in the file, so its default still answers after the activation.
    EXPECT_TRUE(rc.GetValue("rate_on_off").BooleanValue());
    EXPECT_EQ(rc.GetValue("unknown").Source(), ValueSource::StaticValue);
    EXPECT_EQ(rc.GetValue("unknown").StringValue(), "");
}

TEST_F(LocalRemoteConfigTest, AFileThatIsMissingOrBrokenFailsTheFetchAndKeepsTheLastValues) {
    const auto file = dir_.Path() / "remote.json";
    LocalRemoteConfig rc(file.string());
    // The file does not exist yet, so the first fetch must fail.
    EXPECT_EQ(FetchAndActivate(rc), TaskStatus::Faulted);
    EXPECT_EQ(rc.Info().Status, LastFetchStatus::Failure);
    EXPECT_EQ(rc.Info().FailureReason, FetchFailureReason::Error);

    WriteFile(file, R"({"a": "1"})");
    EXPECT_EQ(FetchAndActivate(rc), TaskStatus::RanToCompletion);
    // Three ways to be broken: a syntax error, valid JSON that is not an object, and a number too
    // large for a double.
    for (const char* broken : {"{not json", "[1, 2]", R"({"a": 1e99999})"}) {
        SCOPED_TRACE(broken);
        WriteFile(file, broken);
        EXPECT_EQ(FetchAndActivate(rc), TaskStatus::Faulted);
        // The "1" of the last good file stays in force after each failed fetch.
        EXPECT_EQ(rc.GetValue("a").StringValue(), "1");
    }
    EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Warning, "not valid JSON"));
}

TEST_F(LocalRemoteConfigTest, ScriptedOutcomes) {
    LocalRemoteConfig rc;
    rc.SetRemoteValues(std::map<std::string, std::string>{{"k", "v"}});

    rc.SetFetchOutcome(FetchOutcome::Throttled);
    EXPECT_EQ(FetchAndActivate(rc), TaskStatus::Faulted);
    EXPECT_EQ(rc.Info().FailureReason, FetchFailureReason::Throttled);
    // Callers can wait until this time, so it must lie in the future.
    EXPECT_GT(rc.Info().ThrottledEndTime, std::chrono::system_clock::now());

    rc.SetFetchOutcome(FetchOutcome::Canceled);
    EXPECT_EQ(FetchAndActivate(rc), TaskStatus::Canceled);

    rc.SetFetchOutcome(FetchOutcome::FromSource);
    rc.SetFetchAnswer(AnswerMode::Throw);
    // Here the call itself throws; no task status is reported.
    EXPECT_THROW(rc.FetchAsync(std::chrono::seconds(0), nullptr), SdkError);

    // A late answer leaves the fetch pending until it is released.
    rc.SetFetchAnswer(AnswerMode::Late);
    // Starts empty so that "not answered yet" differs from every status.
    std::optional<TaskStatus> fetched;
    rc.FetchAsync(std::chrono::seconds(0), [&](TaskStatus s) { fetched = s; });
    EXPECT_FALSE(fetched);
    EXPECT_EQ(rc.Info().Status, LastFetchStatus::Pending);
    // Returns how many answers it released, here the one late fetch.
    EXPECT_EQ(rc.AnswerPending(), 1u);
    EXPECT_EQ(fetched, TaskStatus::RanToCompletion);

    rc.SetActivateResult(TaskStatus::Faulted);
    std::optional<TaskStatus> activated;
    rc.ActivateAsync([&](TaskStatus s) { activated = s; });
    EXPECT_EQ(activated, TaskStatus::Faulted);
    // The fetch succeeded but the activation failed, so "k" must not become visible.
    EXPECT_EQ(rc.GetValue("k").Source(), ValueSource::StaticValue);
    // The throttled, the canceled and the late fetch make 3; the one that threw is not counted.
    EXPECT_EQ(rc.FetchesStarted(), 3);
}

}  // namespace

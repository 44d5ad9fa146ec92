/*
 * Checks how an AppsFlyerManager starts against the local attribution SDK: which settings reach
 * the SDK, and how its conversion data becomes the VN and organic flags of VariableDefineService.
 * A test prepares the SDK and the flags, calls Start, which adds the manager and runs the world
 * briefly, and then reads the flags, the engine log and the SDK's own log. The flags and the
 * installed SDK live outside the manager, so they have to be set before Start.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "game/services/attribution/AppsFlyerManager.h"
#include "game/services/core/VariableDefineService.h"
#include "sdk/attribution/AttributionSdk.h"
#include "tests/game/services/ServicesTest.h"

namespace services_test {
namespace {

using Zelk::Service::VariableDefineService;

class AttributionStartTest : public ServicesTest {
protected:
    // The fields are filled after AddComponent, so the manager can first use them while Run steps
    // the world. Setting them after Run would be too late.
    AppsFlyerManager* Start(bool getConversionData) {
        auto* manager = engine::GameObject::Create("[Services]")->AddComponent<AppsFlyerManager>();
        manager->devKey = "secret-dev-key";
        manager->appID = "com.example.app";
        manager->isDebug = true;
        manager->getConversionData = getConversionData;
        Run(0.1);
        return manager;
    }
};

TEST_F(AttributionStartTest, ConversionDataSetsTheAudienceFlags) {
    struct Case {
        const char* name;
        std::optional<std::string> data;  // none: the platform has no conversion data
        bool vnBefore, organicBefore;
        bool vn, organic;
        const char* countryLog;  // empty: no country line
        bool error;
    };
    // The before values are chosen so that both a change and a kept value show. A missing status
    // turns organic from true to false, while malformed text leaves a true flag alone.
    const Case cases[] = {
        {"organic from VN", R"({"af_status":"Organic","country":"VN"})", false, false, true, true, "VN",
         false},
        {"paid from US", R"({"af_status":"Non-organic","country":"US"})", false, true, false, false, "US",
         false},
        {"status missing", R"({"country":"VN"})", false, true, true, false, "VN", false},
        {"status is case-sensitive", R"({"af_status":"organic"})", false, false, false, false, "", false},
        {"VN already set stays", R"({"af_status":"Organic","country":"US"})", true, false, true, true, "",
         false},
        {"no country", R"({"af_status":"Organic"})", false, false, false, true, "", false},
        {"malformed text keeps both", R"({"af_status":"Organic",)", true, true, true, true, "", true},
        {"not an object keeps both", R"(["Organic"])", false, true, false, true, "", true},
        {"no conversion data keeps both", std::nullopt, true, true, true, true, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorld();
        // A new SDK for each case starts with an empty log and no conversion data, which the exact
        // size check on Logs() below depends on.
        attribution_ = std::make_shared<sdk::attribution::LocalAttribution>();
        sdk::attribution::AttributionSdk::Install(attribution_);
        if (c.data) attribution_->SetConversionData(*c.data);
        VariableDefineService::SetIsVNCountry(c.vnBefore);
        VariableDefineService::SetIsOrganicUser(c.organicBefore);
        Start(true);
        EXPECT_EQ(VariableDefineService::IsVNCountry(), c.vn);
        EXPECT_EQ(VariableDefineService::IsOrganicUser(), c.organic);
        // An empty countryLog has the terminator as its first character, so the expected value is
        // false and the log must hold no country line.
        EXPECT_EQ(LogSink().Contains(engine::LogLevel::Info, "Country from AppsFlyer: "), *c.countryLog != 0);
        if (*c.countryLog) {
            EXPECT_TRUE(LogSink().Contains(engine::LogLevel::Info,
                                           std::string("Country from AppsFlyer: ") + c.countryLog));
        }
        EXPECT_EQ(LogSink().Count(engine::LogLevel::Error), c.error ? 1u : 0u);
        ASSERT_EQ(attribution_->Logs().size(), 1u);
        // With position 0, rfind can match only at the start of the text, so this tests the prefix
        // and leaves the rest of the message open.
        EXPECT_EQ(attribution_->Logs()[0].rfind(
                      c.data ? "didReceiveConversionData: " : "didReceiveConversionDataWithError: ", 0),
                  0u);
    }
}

TEST_F(AttributionStartTest, TheStartHandsOverItsSettingsAndKeepsTheKeySecret) {
    attribution_->SetConversionData(R"({"af_status":"Organic"})");
    // Starting from false makes the check below meaningful: the organic data is there, and the
    // flag would turn true if the start used it unasked.
    VariableDefineService::SetIsOrganicUser(false);
    Start(false);
    EXPECT_TRUE(attribution_->IsStarted());
    EXPECT_TRUE(attribution_->IsDebug());
    EXPECT_TRUE(attribution_->HasDevKey());
    EXPECT_EQ(attribution_->AppId(), "com.example.app");
    EXPECT_FALSE(attribution_->HasListener()) << "no conversion data asked for";
    EXPECT_TRUE(attribution_->Logs().empty());
    EXPECT_FALSE(VariableDefineService::IsOrganicUser());
    EXPECT_FALSE(LogSink().Contains(engine::LogLevel::Info, "secret-dev-key"));
}

}  // namespace
}  // namespace services_test

/*
 * Checks helpers that the services share: delayed callbacks, values kept in the player preferences
 * and the ad settings asset read from JSON. The fixture adds nothing to ServicesTest, whose SetUp
 * gives each test a new in-memory preference store and freshly registered assets. Time moves only
 * while a test calls Run, so a delay can be checked both before and after it is due. The last test
 * spoils the shipped settings in one way at a time and expects a DataError that tells the entry
 * and the reason.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/ads/IaaSettingSO.h"
#include "game/services/core/DelayUtils.h"
#include "game/services/core/ServiceAssets.h"
#include "game/services/core/VariableDefineService.h"
#include "game/services/remoteconfig/RCParametersSO.h"
#include "tests/game/services/ServicesTest.h"

namespace {

using namespace Zelk::Service;

class ServiceHelpersTest : public services_test::ServicesTest {};

TEST_F(ServiceHelpersTest, DelaysRunOnGameTimeOnAKeptObject) {
    // The scene builds nothing, because only the change of scene matters: the waiting callbacks
    // must outlive it, which needs the object that runs them to be kept over scene loads.
    engine::SceneManager::RegisterScene("DelayUtilsTestScene", [] {});
    std::vector<std::string> ran;
    DelayUtils::Delay(1.0f, [&] { ran.push_back("one second"); });
    bool open = false;
    DelayUtils::Delay([&] { return open; }, [&] { ran.push_back("condition"); });
    EXPECT_EQ(DelayUtils::Instance()->GetGameObject()->GetName(), "[DelayUtils]");

    engine::SceneManager::LoadScene("DelayUtilsTestScene");
    // At scale 0 three real seconds add no game time, so the one-second delay must not fire. The
    // condition is still false, which keeps the second callback waiting too.
    engine::Time::SetTimeScale(0);
    Run(3);
    EXPECT_TRUE(ran.empty());
    engine::Time::SetTimeScale(1);
    // A little more than the delay, so the frame that completes the second is stepped. The
    // condition opens only afterwards, which fixes the order of the two entries.
    Run(1.1);
    open = true;
    Run(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"one second", "condition"}));
    // Both delays and the scene change must leave a single instance; a second one would mean the
    // object was not shared or not kept.
    EXPECT_EQ(engine::FindObjectsByType<DelayUtils>().size(), 1u);
}

TEST_F(ServiceHelpersTest, StoredFlagsAreTrueOnlyForOne) {
    using engine::PlayerPrefs;
    EXPECT_FALSE(VariableDefineService::IsVNCountry());
    EXPECT_EQ(VariableDefineService::OpenAdsStartUpCount(), 0);
    VariableDefineService::SetIsVNCountry(true);
    VariableDefineService::SetIsOrganicUser(true);
    VariableDefineService::SetOpenAdsStartUpCount(3);
    EXPECT_EQ(PlayerPrefs::GetInt("playerpref_player_vn"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("playerpref_player_organic"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("OpenAdsStartUpCount"), 3);
    // A plain non-zero test would take 2 for true. The getter has to compare with 1, the value
    // that the setter writes for true.
    PlayerPrefs::SetInt("playerpref_player_vn", 2);
    EXPECT_FALSE(VariableDefineService::IsVNCountry());
    VariableDefineService::SetIsOrganicUser(false);
    EXPECT_EQ(PlayerPrefs::GetInt("playerpref_player_organic"), 0);
}

TEST_F(ServiceHelpersTest,
       TheShippedAdsConfigurationNamesTheAdMediationSdkAsMainAndTheSecondNetworkAsBackfill) {
    ServiceAssets::Register();
    IaaSettingSO* settings = IaaSettingSO::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->MainMediation, IAAMediationFlag::Max);
    EXPECT_EQ(settings->BackfillMediation, IAAMediationFlag::GMA);
    EXPECT_FALSE(settings->IsDebugMode);
    // Formats are bit flags, so one question can cover several of them joined with |.
    EXPECT_TRUE(settings->IsUsingFormatMax(IaaFormatType::Banner | IaaFormatType::MRecCollapsible));
    EXPECT_FALSE(settings->IsUsingFormatMax(IaaFormatType::Native));
    EXPECT_TRUE(
        settings->IsUsingFormatGMA(IaaFormatType::NativeInterstitial | IaaFormatType::InterstitialImage));
    // Asking for None gives true even though this network lacks Reward, so None cannot be used to
    // ask whether a network has a format.
    EXPECT_TRUE(settings->IsUsingFormatIronsource(IaaFormatType::None));
    EXPECT_FALSE(settings->IsUsingFormatIronsource(IaaFormatType::Reward));
    EXPECT_NE(engine::Resources::LoadAsset<RCParametersSO>("RCParameter"), nullptr);
}

TEST_F(ServiceHelpersTest, ABadAdsConfigurationFailsWithTheFieldAndReason) {
    const auto good = engine::AssetFiles::ReadJson(IaaSettingSO::kAssetFile);
    struct Case {
        const char* name;
        std::function<void(engine::Json&)> spoil;
        const char* entry;
        const char* reason;
    };
    // Each row changes the valid settings in one respect and names the entry that must be blamed,
    // with a dot between record and field. Beyond 32 bits the wrapped values would be 2 for
    // 4294967298, 1 for 4294967297, 2 for -4294967294 and 0 for 4294967296, so the range has to be
    // checked before narrowing.
    const std::vector<Case> cases = {
        {"unknown mediation", [](engine::Json& j) { j["MainMediation"] = 3; }, "MainMediation",
         "not a mediation"},
        {"debug flag as text", [](engine::Json& j) { j["IsDebugMode"] = "no"; }, "IsDebugMode",
         "true or false"},
        {"format bits beyond the last", [](engine::Json& j) { j["GmaAndroid"]["IaaFormats"] = 4096; },
         "GmaAndroid.IaaFormats", "name no ad format"},
        {"unit id as number", [](engine::Json& j) { j["MaxAndroid"]["RewardUnitID"] = 7; },
         "MaxAndroid.RewardUnitID", "a text"},
        {"record as list", [](engine::Json& j) { j["MaxIos"] = engine::Json::array(); }, "MaxIos",
         "an object"},
        {"misspelt field", [](engine::Json& j) { j["IsDebugMod"] = true; }, "IsDebugMod",
         "not a known field"},
        {"misspelt unit id", [](engine::Json& j) { j["MaxAndroid"]["RewardUnitId"] = "x"; },
         "MaxAndroid.RewardUnitId", "not a known field"},
        {"a native id on a record that has none",
         [](engine::Json& j) { j["MaxAndroid"]["NativeUnitID"] = "x"; }, "MaxAndroid.NativeUnitID",
         "not a known field"},
        {"missing field", [](engine::Json& j) { j.erase("BackfillMediation"); }, "BackfillMediation",
         "is missing"},
        {"missing record", [](engine::Json& j) { j.erase("IronIos"); }, "IronIos", "is missing"},
        {"formats missing", [](engine::Json& j) { j["GmaIos"].erase("IaaFormats"); }, "GmaIos.IaaFormats",
         "is missing"},
        {"negative formats", [](engine::Json& j) { j["MaxAndroid"]["IaaFormats"] = -1; },
         "MaxAndroid.IaaFormats", "not between 0"},
        {"a preload of fifty", [](engine::Json& j) { j["MaxNativeAdsPreload"] = 50; }, "MaxNativeAdsPreload",
         "not between 0 and 10"},
        // Numbers past 32 bits would wrap into a valid value (2 and 1) without these checks.
        {"format bits past 32 bits", [](engine::Json& j) { j["MaxAndroid"]["IaaFormats"] = 4294967298LL; },
         "MaxAndroid.IaaFormats", "outside the range"},
        {"mediation past 32 bits", [](engine::Json& j) { j["MainMediation"] = 4294967297LL; },
         "MainMediation", "outside the range"},
        {"backfill below 32 bits", [](engine::Json& j) { j["BackfillMediation"] = -4294967294LL; },
         "BackfillMediation", "outside the range"},
        {"unsigned past 64 bits signed",
         [](engine::Json& j) { j["GmaAndroid"]["IaaFormats"] = 18446744073709551615ULL; },
         "GmaAndroid.IaaFormats", "outside the range"},
        {"preload count past 32 bits", [](engine::Json& j) { j["MaxNativeAdsPreload"] = 4294967296LL; },
         "MaxNativeAdsPreload", "outside the range"},
        {"one network as main and backfill",
         [](engine::Json& j) {
             // Both fields hold the same mediation. The clash is reported on the backfill entry,
             // not on the main one.
             j["MainMediation"] = 1;
             j["BackfillMediation"] = 1;
         },
         "BackfillMediation", "already the main mediation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row, so one row's damage cannot cause the error expected of the
        // next.
        engine::Json json = good;
        c.spoil(json);
        try {
            IaaSettingSO::FromJson(json, "IaaSettingSO.json");
            // Reached only when FromJson returns without throwing; an exception of another type is
            // not caught here and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            // The entry must match exactly, while the reason only has to contain the expected
            // words, so its full wording may change.
            EXPECT_EQ(e.Entry(), c.entry);
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Reason();
        }
    }
    // Unit ids left out of a record read empty, as an editor's new asset has them.
    auto asset = IaaSettingSO::FromJson(good, "x");
    // The unspoilt file must still load; this shows that the errors above come from the changes
    // and not from the file.
    EXPECT_EQ(asset->MaxIos.IaaFormats, IaaFormatType::None);
    EXPECT_EQ(asset->MaxIos.RewardUnitID, "");
}

}  // namespace

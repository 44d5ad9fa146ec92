/*
 * Checks how remote parameters reach the game: defaults come from a JSON asset, texts cached in
 * PlayerPrefs under "RC_" plus the key override them at start-up, and a successful fetch and
 * activation replaces the readable ones. The service tests script the local SDK objects first,
 * then create the services, advance time with Run and read through the static GetValue. That order
 * matters because the cache is already in force before the first frame, while the dependency check
 * that leads to the fetch waits for that frame. The asset tests need no services and call the
 * parser directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/AssetFiles.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/remoteconfig/FirebaseManager.h"
#include "game/services/remoteconfig/FirebaseRemoteConfigService.h"
#include "game/services/remoteconfig/RemoteConfigService.h"
#include "sdk/common/AnswerMode.h"
#include "sdk/remoteconfig/RemoteConfigSdk.h"
#include "tests/game/services/ServicesTest.h"

namespace {

using namespace Zelk::Service;
using engine::LogLevel;
using engine::PlayerPrefs;
using sdk::analytics::DependencyStatus;
using sdk::remoteconfig::FetchOutcome;
using Key = RCParameterKey;

// The base class supplies the scripted SDK objects, the log sink and the steps CreateServices,
// Run, Restart and SetRemote; only two helpers are added here.
class RemoteConfigServiceTest : public services_test::ServicesTest {
protected:
    // Call it before the frames in which the fetch runs, since a fetch without values fails as if
    // offline.
    void RemoteValues(std::map<std::string, std::string> values) {
        remoteConfig_->SetRemoteValues(std::move(values));
    }
    // Counts messages that contain the fragment, not occurrences within a message. Tests use it
    // where a line must appear an exact number of times, which Contains cannot tell.
    size_t CountLog(LogLevel level, const std::string& fragment) {
        size_t n = 0;
        for (const auto& m : LogSink().Messages(level))
            if (m.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(RemoteConfigServiceTest, FirstRunWithoutNetworkReadsTheDefaultsAndCachesNothing) {
    CreateServices();
    // No remote values: every fetch fails as if offline.
    Run(3);
    // The failed fetch is not tried again within these three seconds.
    EXPECT_EQ(remoteConfig_->FetchesStarted(), 1);
    EXPECT_TRUE(RemoteConfigService::GetValue<bool>(Key::inter_ad_on_off));
    // The same Long parameter can be read at either width as long as its value fits.
    EXPECT_EQ(RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time), 30);
    EXPECT_EQ(RemoteConfigService::GetValue<int64_t>(Key::inter_ad_capping_time), 30);
    EXPECT_EQ(RemoteConfigService::GetValue<std::string>(Key::open_ad_id), "local-app-open");
    // Cached texts win over the asset at the next start, so a default written after a failed fetch
    // would go on hiding a default changed later in the asset.
    for (const auto& p : Parameters().Parameters) EXPECT_FALSE(PlayerPrefs::HasKey("RC_" + p->Key)) << p->Key;
    EXPECT_TRUE(LogSink().Contains(LogLevel::Info, "Fetch encountered an error."));
    EXPECT_TRUE(LogSink().Contains(LogLevel::Info, "Fetch failed for unknown reason"));
}

TEST_F(RemoteConfigServiceTest, FetchedValuesAreCachedAndReadFromTheFirstFrameOfTheNextRun) {
    RemoteValues(
        {{"inter_ad_capping_time", "45"}, {"inter_ad_on_off", "false"}, {"open_ad_id", "remote-id"}});
    CreateServices();
    // The local SDKs answer at once here, so a fifth of a second covers the check, the fetch and
    // the activation.
    Run(0.2);
    EXPECT_EQ(RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time), 45);
    EXPECT_FALSE(RemoteConfigService::GetValue<bool>(Key::inter_ad_on_off));
    EXPECT_EQ(PlayerPrefs::GetString("RC_inter_ad_capping_time"), "45");
    // The cache holds the parsed value written out again, not the text received: "false" arrives
    // and "False" is stored. Cached Booleans must therefore be read without regard to case.
    EXPECT_EQ(PlayerPrefs::GetString("RC_inter_ad_on_off"), "False");
    EXPECT_EQ(PlayerPrefs::GetString("RC_open_ad_id"), "remote-id");
    // A key the remote service lacks keeps its default, and the default is cached too.
    EXPECT_EQ(PlayerPrefs::GetString("RC_inter_end_game_start_level"), "2");
    // The SDK is given the asset's default, which stays "30" although the value in force is now
    // 45.
    EXPECT_EQ(remoteConfig_->Defaults().at("inter_ad_capping_time"), "30");
    EXPECT_TRUE(LogSink().Contains(LogLevel::Info, "Fetch completed successfully!"));
    EXPECT_TRUE(LogSink().Contains(LogLevel::Info, "Remote data activated. (last fetch time "));

    // PlayerPrefs outlive the restart. With no remote values and the dependencies unavailable, the
    // 45 and "remote-id" read below can come only from the cache, as the asset would give 30 and
    // "local-app-open".
    Restart();
    remoteConfig_->SetRemoteValues(std::nullopt);
    analytics_->SetDependencyStatus(DependencyStatus::UnavailableOther);
    CreateServices();
    // Before the first frame, before any check.
    EXPECT_EQ(RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time), 45);
    EXPECT_EQ(RemoteConfigService::GetValue<std::string>(Key::open_ad_id), "remote-id");
}

TEST_F(RemoteConfigServiceTest, TypedReadsFollowTheParameterType) {
    // The asset's one key of free type carries a Double here.
    auto json = engine::AssetFiles::ReadJson(RCParametersSO::kAssetFile);
    for (auto& item : json["Parameters"])
        if (item["Key"] == "adverty_ad_on_off") {
            item["DataType"] = 2;
            item["DefaultValue"] = "2.5";
        }
    // The altered asset must be registered before CreateServices, which takes the parameter types
    // and defaults from it.
    engine::Resources::RegisterAsset(RCParametersSO::kResourceName, RCParametersSO::FromJson(json, "test"));
    CreateServices();

    // One typed read of one parameter whose text has just been set. The message doubles as the
    // switch between the two outcomes: null means the read must succeed.
    struct Case {
        const char* name;
        Key key;
        std::string text;
        std::function<void()> read;  // throws on a failed read
        const char* message;         // expected message fragment of the failure, none for success
    };
    // The parameter's type is compared with the requested one whatever the text says: "5" in a
    // String parameter would parse as an int, yet reading it as int still fails.
    const char* mismatch = "Type mismatch or unsupported type.";
    // These start empty and are filled only by the reads that succeed, so a read that never ran
    // shows up as a failed comparison at the end. The lambdas hold references to them, so they
    // must outlive the table.
    std::optional<bool> b;
    std::optional<int> i;
    std::optional<int64_t> l;
    std::optional<double> d;
    // Numbers are range-checked against the requested width instead of being cut down. 5000000000
    // is above 2147483647, so it fails as int but reads as int64_t from the same parameter.
    // Surrounding blanks and letter case are tolerated, while "1", an empty text and a fraction
    // are rejected for the types shown.
    const std::vector<Case> cases = {
        {"bool of a Long", Key::inter_ad_capping_time, "30",
         [] { RemoteConfigService::GetValue<bool>(Key::inter_ad_capping_time); }, mismatch},
        {"int of a Double", Key::adverty_ad_on_off, "2.5",
         [] { RemoteConfigService::GetValue<int>(Key::adverty_ad_on_off); }, mismatch},
        {"text of a Boolean", Key::rate_on_off, "true",
         [] { RemoteConfigService::GetValue<std::string>(Key::rate_on_off); }, mismatch},
        {"int of a String", Key::open_ad_id, "5", [] { RemoteConfigService::GetValue<int>(Key::open_ad_id); },
         mismatch},
        {"double of a Double", Key::adverty_ad_on_off, " 2.5 ",
         [&] { d = RemoteConfigService::GetValue<double>(Key::adverty_ad_on_off); }, nullptr},
        {"int beyond 32 bits", Key::inter_ad_capping_time, "5000000000",
         [] { RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time); }, "not a valid Long"},
        {"long beyond 32 bits", Key::inter_ad_capping_time, "5000000000",
         [&] { l = RemoteConfigService::GetValue<int64_t>(Key::inter_ad_capping_time); }, nullptr},
        {"int with blanks", Key::inter_ad_capping_time, " -12 ",
         [&] { i = RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time); }, nullptr},
        {"int of a fraction", Key::inter_ad_capping_time, "1.5",
         [] { RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time); }, "not a valid Long"},
        {"bool in capitals", Key::rate_on_off, " TRUE ",
         [&] { b = RemoteConfigService::GetValue<bool>(Key::rate_on_off); }, nullptr},
        {"bool of an empty text", Key::rate_on_off, "",
         [] { RemoteConfigService::GetValue<bool>(Key::rate_on_off); }, "not a valid Boolean"},
        {"bool of 1", Key::rate_on_off, "1", [] { RemoteConfigService::GetValue<bool>(Key::rate_on_off); },
         "not a valid Boolean"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets its own text first, because several share a parameter and would otherwise
        // read what the case before left there.
        SetRemote(c.key, c.text);
        if (!c.message) {
            EXPECT_NO_THROW(c.read());
            continue;
        }
        try {
            c.read();
            // Reached only when the read returned normally. An exception of another type is not
            // caught below and fails the test as well.
            ADD_FAILURE() << "the read did not fail";
        } catch (const RemoteConfigError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // Comparing an empty optional with a value gives false, so these lines check both that the
    // read happened and what it returned.
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(l, 5000000000);
    EXPECT_EQ(i, -12);
    EXPECT_EQ(b, true);
}

TEST_F(RemoteConfigServiceTest, ReadsFailWithoutTheServiceAndTheSafeReadFallsBackToTheAssetDefault) {
    EXPECT_THROW(RemoteConfigService::GetValue<bool>(Key::inter_ad_on_off), RemoteConfigError);
    EXPECT_EQ(RemoteConfigService::GetValueSafe<int>(Key::inter_ad_capping_time), 30);
    // The throwing read and the safe read log one error between them.
    EXPECT_EQ(LogSink().Count(LogLevel::Error), 1u);

    CreateServices();
    SetRemote(Key::inter_ad_capping_time, "oops");
    // An unreadable text makes the safe read fall back to the asset's default, 30. Asking for a
    // bool leaves no usable default, since the parameter is a Long, so the next line gets the
    // type's zero value, false.
    EXPECT_EQ(RemoteConfigService::GetValueSafe<int>(Key::inter_ad_capping_time), 30);
    EXPECT_EQ(RemoteConfigService::GetValueSafe<bool>(Key::inter_ad_capping_time), false);
    EXPECT_TRUE(LogSink().Contains(LogLevel::Error, "Type mismatch or unsupported type."));

    engine::Resources::Unregister(RCParametersSO::kResourceName);
    Restart();
    // The asset has to be absent at the moment CreateServices looks for it, whatever Restart does
    // to the registry, hence the removal directly before it.
    engine::Resources::Unregister(RCParametersSO::kResourceName);
    CreateServices();
    EXPECT_TRUE(LogSink().Contains(LogLevel::Error, "The remote-parameter asset RCParameter is missing"));
    EXPECT_THROW(RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time), RemoteConfigError);
    // With neither a service nor an asset there is no default to fall back to, so the result is 0
    // rather than 30.
    EXPECT_EQ(RemoteConfigService::GetValueSafe<int>(Key::inter_ad_capping_time), 0);
}

TEST_F(RemoteConfigServiceTest, AnUnreadableCachedTextGivesTheDefault) {
    const std::vector<std::pair<Key, std::string>> bad = {
        {Key::inter_ad_capping_time, "abc"},
        {Key::native_click_capping, "99999999999"},  // read as int: beyond 32 bits
        {Key::inter_ad_on_off, "maybe"},
    };
    // Written before CreateServices, because that is when the cache is taken over. No frame is run
    // afterwards, so no fetch can cover up the result.
    for (const auto& [key, text] : bad) PlayerPrefs::SetString("RC_" + RCParameterKeyName(key), text);
    // A valid text among the bad ones shows that entries are judged one by one: this key reads 7
    // while the others return to their defaults.
    PlayerPrefs::SetString("RC_inter_end_game_start_level", "7");
    CreateServices();
    EXPECT_EQ(RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time), 30);
    EXPECT_EQ(RemoteConfigService::GetValue<int>(Key::native_click_capping), 3);
    EXPECT_TRUE(RemoteConfigService::GetValue<bool>(Key::inter_ad_on_off));
    EXPECT_EQ(RemoteConfigService::GetValue<int>(Key::inter_end_game_start_level), 7);
    // One error for each unreadable text and none for the valid one.
    EXPECT_EQ(LogSink().Count(LogLevel::Error), bad.size());
    EXPECT_TRUE(LogSink().Contains(LogLevel::Error, "The cached remote value 'maybe' of inter_ad_on_off"));
}

TEST_F(RemoteConfigServiceTest, AFetchedValueTheGameCannotReadKeepsTheValueInForce) {
    // The cached 20 differs from the default 30, so the reads below can tell keeping the value in
    // force from resetting to the default.
    PlayerPrefs::SetString("RC_inter_ad_capping_time", "20");
    RemoteValues(
        {{"inter_ad_capping_time", "5000000000"}, {"inter_ad_on_off", "perhaps"}, {"open_ad_id", "new"}});
    CreateServices();
    Run(0.2);
    EXPECT_EQ(RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time), 20);
    EXPECT_EQ(PlayerPrefs::GetString("RC_inter_ad_capping_time"), "20");
    EXPECT_TRUE(RemoteConfigService::GetValue<bool>(Key::inter_ad_on_off));
    // A rejected text leaves no cache entry behind, unlike a key the remote service lacks, whose
    // default is cached.
    EXPECT_FALSE(PlayerPrefs::HasKey("RC_inter_ad_on_off"));
    EXPECT_EQ(RemoteConfigService::GetValue<std::string>(Key::open_ad_id), "new");
    // One error each for 5000000000, too large for a parameter the game reads as int, and for
    // "perhaps". Their rejection does not stop open_ad_id from being applied.
    EXPECT_EQ(LogSink().Count(LogLevel::Error), 2u);
}

TEST_F(RemoteConfigServiceTest, FailedFetchesAndActivationsAreLoggedAndLeaveTheCache) {
    // The script sets up one failure; level and line say how it must be reported.
    struct Case {
        const char* name;
        std::function<void()> script;
        LogLevel level;
        const char* line;
        int fetchDoneRaised;  // raised after each activation attempt only
    };
    // The two activation failures expect one OnFetchDone although no value changes, so a listener
    // cannot take the event as proof of new values. A fetch that fails or cannot start raises
    // none.
    const std::vector<Case> cases = {
        {"throttled", [&] { remoteConfig_->SetFetchOutcome(FetchOutcome::Throttled); }, LogLevel::Info,
         "Fetch throttled until ", 0},
        {"canceled", [&] { remoteConfig_->SetFetchOutcome(FetchOutcome::Canceled); }, LogLevel::Info,
         "Fetch canceled.", 0},
        {"activation failed", [&] { remoteConfig_->SetActivateResult(sdk::TaskStatus::Faulted); },
         LogLevel::Warning, "ActivateAsync failed or was canceled.", 1},
        {"fetch cannot start", [&] { remoteConfig_->SetFetchAnswer(sdk::AnswerMode::Throw); },
         LogLevel::Error, "could not start its fetch", 0},
        {"activation cannot start", [&] { remoteConfig_->SetActivateAnswer(sdk::AnswerMode::Throw); },
         LogLevel::Error, "could not start its activation", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // A fresh object drops the outcome scripted by the previous case. The scripts reach it
        // through the fixture's member when they are called, so it must be replaced before
        // c.script() runs.
        remoteConfig_ = std::make_shared<sdk::remoteconfig::LocalRemoteConfig>();
        sdk::remoteconfig::RemoteConfigSdk::Install(remoteConfig_);
        RemoteValues({{"inter_ad_capping_time", "45"}});
        c.script();
        int fetchDone = 0;
        int token = FirebaseRemoteConfigService::OnFetchDone.Add([&] { ++fetchDone; });
        // Clearing here keeps lines logged by earlier cases from satisfying the check below.
        LogSink().Clear();
        CreateServices();
        Run(0.2);
        // The handler refers to the local counter and the event is static, so it must be removed
        // before the counter goes out of scope.
        FirebaseRemoteConfigService::OnFetchDone.Remove(token);
        EXPECT_TRUE(LogSink().Contains(c.level, c.line));
        EXPECT_EQ(RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time), 30);
        EXPECT_FALSE(PlayerPrefs::HasKey("RC_inter_ad_capping_time"));
        EXPECT_EQ(fetchDone, c.fetchDoneRaised);
    }
}

TEST_F(RemoteConfigServiceTest, ReadinessChecksRunOnGameTimeAndStopAfterSixty) {
    analytics_->SetDependencyStatus(DependencyStatus::UnavailableOther);
    CreateServices();
    // With the time scale at zero, five seconds of frames add no game time, so the wait between
    // checks never ends.
    engine::Time::SetTimeScale(0);
    Run(5);
    // The first check runs on the first frame; the next waits for game time.
    EXPECT_EQ(analytics_->DependencyChecksStarted(), 1);
    engine::Time::SetTimeScale(1);
    Run(30.5);
    // One check from the first frame plus one for each of 30 full game seconds makes 31. The extra
    // half second keeps the count clear of a boundary.
    EXPECT_EQ(analytics_->DependencyChecksStarted(), 31);
    Run(60);
    // Another 60 seconds would bring 91 checks without the limit; the count stops at 60.
    EXPECT_EQ(analytics_->DependencyChecksStarted(), FirebaseManager::kMaxChecks);
    EXPECT_EQ(CountLog(LogLevel::Info, "Could not resolve all Firebase dependencies: UnavailableOther"), 60u);
    EXPECT_EQ(remoteConfig_->FetchesStarted(), 0);
    EXPECT_FALSE(LogSink().Contains(LogLevel::Info, "Firebase is ready!"));
}

TEST_F(RemoteConfigServiceTest, ChecksThatCannotStartAreSwallowedAndCountAsChecks) {
    analytics_->SetCheckAnswer(sdk::AnswerMode::Throw);
    CreateServices();
    // Attempts fall at about 0, 1, 2 and 3 seconds and all throw. The loop survives them, and the
    // next attempt, at about 4 seconds, falls within the following Run.
    Run(3.5);
    analytics_->SetCheckAnswer(sdk::AnswerMode::AtOnce);
    Run(1);
    EXPECT_TRUE(LogSink().Contains(LogLevel::Info, "Firebase is ready!"));
    // The local SDK counts only the check that really started, not the attempts that threw.
    EXPECT_EQ(analytics_->DependencyChecksStarted(), 1);
    EXPECT_EQ(remoteConfig_->FetchesStarted(), 1);
    EXPECT_EQ(LogSink().Count(LogLevel::Error), 0u);
}

TEST_F(RemoteConfigServiceTest, OneFetchPerRunWhenSeveralChecksAnswerAvailableLate) {
    analytics_->SetCheckAnswer(sdk::AnswerMode::Late);
    RemoteValues({{"inter_ad_capping_time", "45"}});
    CreateServices();
    Run(2.5);
    // Checks go out at about 0, 1 and 2 seconds without waiting for earlier answers, so three are
    // open at once. All three then answer available, and only one may lead on to the configuration
    // and the fetch.
    ASSERT_EQ(analytics_->PendingChecks(), 3u);
    analytics_->AnswerPendingChecks();
    Run(5);
    EXPECT_EQ(CountLog(LogLevel::Info, "Firebase is ready!"), 1u);
    EXPECT_EQ(CountLog(LogLevel::Info, "RemoteConfig configured and ready!"), 1u);
    EXPECT_EQ(remoteConfig_->FetchesStarted(), 1);
    EXPECT_EQ(analytics_->DefaultAppRequests(), 1);
    // The loop stops once ready.
    EXPECT_EQ(analytics_->DependencyChecksStarted(), 3);
    EXPECT_EQ(RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time), 45);
}

TEST_F(RemoteConfigServiceTest, ALateFetchIsContinuedOnTheMainThread) {
    remoteConfig_->SetFetchAnswer(sdk::AnswerMode::Late);
    RemoteValues({{"inter_ad_capping_time", "45"}});
    CreateServices();
    Run(0.2);
    // Only the fetch is outstanding here; the dependency check has already been answered.
    ASSERT_EQ(remoteConfig_->PendingAnswers(), 1u);
    // The platform answers from its own thread; the values change only in a later frame.
    std::thread worker([&] { remoteConfig_->AnswerPending(); });
    // Joining first guarantees that the answer has been given, so the 30 read next shows that the
    // continuation waits for a frame and not that the thread was slow.
    worker.join();
    EXPECT_EQ(RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time), 30);
    Run(0.1);
    EXPECT_EQ(RemoteConfigService::GetValue<int>(Key::inter_ad_capping_time), 45);
}

TEST_F(RemoteConfigServiceTest, DestroyingTheServiceEmptiesTheParameters) {
    engine::GameObject* services = CreateServices();
    // Shows that the read works while the service lives, so the throw after DestroyImmediate is
    // caused by the destruction.
    EXPECT_NO_THROW(RemoteConfigService::GetValue<bool>(Key::rate_on_off));
    engine::DestroyImmediate(services);
    EXPECT_THROW(RemoteConfigService::GetValue<bool>(Key::rate_on_off), RemoteConfigError);
}

TEST(RCParametersSOTest, TheShippedAssetListsEveryKeyWithItsType) {
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    auto asset = RCParametersSO::LoadFile();
    // An assertion, because the loop below indexes the list up to the key count.
    ASSERT_EQ(asset->Parameters.size(), static_cast<size_t>(kRCParameterKeyCount));
    // The list must follow the order of the enum: the entry at index k carries the name of the key
    // whose value is k.
    for (int k = 0; k < kRCParameterKeyCount; ++k)
        EXPECT_EQ(asset->Parameters[k]->Key, RCParameterKeyName(static_cast<Key>(k)));
}

TEST(RCParametersSOTest, ABadAssetFailsWithTheEntryAndReason) {
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    const auto good = engine::AssetFiles::ReadJson(RCParametersSO::kAssetFile);
    // Returns a reference into the document it is given, so writing through it spoils that copy. A
    // key that is not found throws a type the test does not catch, so a renamed key cannot turn a
    // case into one that spoils nothing.
    auto find = [](engine::Json& json, const char* key) -> engine::Json& {
        for (auto& item : json["Parameters"])
            if (item["Key"] == key) return item;
        throw std::logic_error(key);
    };
    // The entry is the path the error must report, with the index counted in the list after it was
    // spoilt.
    struct Case {
        const char* name;
        std::function<void(engine::Json&)> spoil;
        const char* entry;
        const char* reason;
    };
    // Indices are positions in the shipped list, so reordering the asset means updating them. The
    // list has 30 entries, 0 to 29, so a repeated key appended to it is reported at 30, the second
    // occurrence. 3000000000 fits 64 bits but not the int that key is read as. The 5000 appended
    // entries are null, which is allowed in a single slot, so that case fails on the length of the
    // list.
    const std::vector<Case> cases = {
        {"missing key", [](engine::Json& j) { j["Parameters"].erase(3); }, "Parameters",
         "native_ad_on_off is missing"},
        {"key twice", [&](engine::Json& j) { j["Parameters"].push_back(find(j, "rate_on_off")); },
         "Parameters[30].Key", "listed twice"},
        {"unknown key", [&](engine::Json& j) { find(j, "rate_on_off")["Key"] = "rate_onoff"; },
         "Parameters[4].Key", "not a remote parameter key"},
        {"wrong type", [&](engine::Json& j) { find(j, "inter_ad_capping_time")["DataType"] = 0; },
         "Parameters[8].DataType", "read as Long, not String"},
        {"no such type", [&](engine::Json& j) { find(j, "adverty_ad_on_off")["DataType"] = 9; },
         "Parameters[29].DataType", "not a data type"},
        {"bad default", [&](engine::Json& j) { find(j, "inter_ad_on_off")["DefaultValue"] = "yes"; },
         "Parameters[1].DefaultValue", "not a valid Boolean"},
        {"int default beyond 32 bits",
         [&](engine::Json& j) { find(j, "open_ad_startup_count")["DefaultValue"] = "3000000000"; },
         "Parameters[15].DefaultValue", "not a valid Long"},
        {"default not a text", [&](engine::Json& j) { find(j, "open_ad_id")["DefaultValue"] = 5; },
         "Parameters[5].DefaultValue", "must be a text"},
        {"no list", [](engine::Json& j) { j = engine::Json::object(); }, "Parameters", "must be a list"},
        {"misspelt field", [&](engine::Json& j) { find(j, "rate_on_off")["Default"] = "true"; },
         "Parameters[4].Default", "not a known field"},
        {"unknown top field", [](engine::Json& j) { j["Version"] = 2; }, "Version", "not a known field"},
        {"a list of thousands",
         [](engine::Json& j) {
             for (int i = 0; i < 5000; ++i) j["Parameters"].push_back(nullptr);
         },
         "Parameters", "entries for"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case spoils its own copy, so the damage does not add up.
        engine::Json json = good;
        c.spoil(json);
        try {
            RCParametersSO::FromJson(json, "RCParameter.json");
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.File(), "RCParameter.json");
            EXPECT_EQ(e.Entry(), c.entry);
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.Reason();
        }
    }
    // An empty slot in the list and the unread key's absence are fine.
    engine::Json json = good;
    // The null entry keeps its place as a null pointer instead of being dropped, so later indices
    // would not shift. Code that walks Parameters has to expect null.
    json["Parameters"][29] = nullptr;
    EXPECT_EQ(RCParametersSO::FromJson(json, "x")->Parameters[29], nullptr);
}

}  // namespace

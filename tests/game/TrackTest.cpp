// The normal levels' tracks: the loader's refusals, one track per level, and every track played to
// the arena by a scripted steer, with allies left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/AssetFiles.h"
#include "engine/math/Mathf.h"
#include "game/battle/GameConfig.h"
#include "game/battle/UserData.h"
#include "game/content/BattleDataLoader.h"
#include "game/content/GameScene.h"
#include "game/content/TrackDataLoader.h"
#include "game/runner/Player.h"
#include "game/runner/managers/PopulationManagerBase.h"
#include "game/ui/ArenaPanel.h"
#include "tests/game/FlowSceneTest.h"
#include "tests/support/UiDriver.h"

using engine::DataError;
using engine::Json;
using testing_support::UiDriver;
using Kind = TrackItem::Kind;

namespace {

// The point the steering finger is pressed at. Offsets of up to 400 either way move it between x
// 140 and x 940.
constexpr engine::Vector2 kOpenGround{540, 1000};

// A valid track with one item put in front of the arena trigger.
std::string TrackWith(const std::string& item, const std::string& start = "30") {
    // The comma is written only when there is an item, so an empty one still gives valid JSON. A
    // given item becomes Items[0], followed by the arena trigger at Z 5, which is why the expected
    // entries below name index 0.
    return R"({"Tracks": [{"Start": )" + start + R"(, "Items": [)" + item + (item.empty() ? "" : ", ") +
           R"({"Type": "Arena", "X": 0, "Z": 5}]}]})";
}

TEST(TrackDataLoaderTest, RefusesBadTracksNamingTheEntryFieldAndReason) {
    struct Case {
        std::string json;
        std::string entry;
        std::string reason;
    };
    // Each case breaks one rule. The lane check takes in an item's reach: a gate at 1.5 with width
    // 2.4 has its edge at 1.5 + 1.2 = 2.7. The run goes from Start 30 down to the arena at 5, so Z
    // 31 lies before its beginning and Z 4 behind its end. Faults of the list as a whole, such as
    // a missing or second arena, name Items without an index.
    const Case cases[] = {
        {TrackWith(R"({"Type": "Ally", "X": 2.6, "Z": 10})"), "Tracks[0].Items[0].X", "off the lane"},
        {TrackWith(R"({"Type": "Gate", "X": 1.5, "Z": 10, "Width": 2.4, "Add": 1})"), "Tracks[0].Items[0].X",
         "off the lane"},
        {TrackWith(R"({"Type": "Obstacle", "X": 1, "Z": 10, "MoveX": 3})"), "Tracks[0].Items[0].X",
         "off the lane"},
        {TrackWith(R"({"Type": "Key", "X": 0, "Z": 31})"), "Tracks[0].Items[0].Z", "outside the run"},
        {TrackWith(R"({"Type": "Key", "X": 0, "Z": 4})"), "Tracks[0].Items[0].Z", "past the end"},
        {R"({"Tracks": [{"Start": 30, "Items": [{"Type": "Key", "X": 0, "Z": 10}]}]})", "Tracks[0].Items",
         "no arena trigger"},
        {TrackWith(R"({"Type": "Arena", "X": 0, "Z": 8})"), "Tracks[0].Items", "more than one arena trigger"},
        {TrackWith(R"({"Type": "Gate", "X": 0, "Z": 10, "Multiply": -0.5})"), "Tracks[0].Items[0].Multiply",
         "below 0"},
        {TrackWith(R"({"Type": "Enemy", "X": 0, "Z": 10, "Speed": 0})"), "Tracks[0].Items[0].Speed",
         "greater than 0"},
        {TrackWith(R"({"Type": "Pad", "X": 0, "Z": 10, "Duration": -1})"), "Tracks[0].Items[0].Duration",
         "greater than 0"},
        {TrackWith(R"({"Type": "Pad", "X": 0, "Z": 10, "Power": 0})"), "Tracks[0].Items[0].Power",
         "greater than 0"},
        {TrackWith(R"({"Type": "Obstacle", "X": 0, "Z": 10, "MoveX": 1, "MoveSeconds": 0})"),
         "Tracks[0].Items[0].MoveSeconds", "greater than 0"},
        {TrackWith(R"({"Type": "Gate", "X": 0, "Z": 10, "Add": 1, "Colour": 2})"),
         "Tracks[0].Items[0].Colour", "not a field"},
        {TrackWith(R"({"Type": "Key", "X": 0, "Z": 10, "Add": 1})"), "Tracks[0].Items[0].Add", "not a field"},
        {TrackWith(R"({"Type": "Gate", "X": 0, "Z": 10})"), "Tracks[0].Items[0]", "either Add or Multiply"},
        {TrackWith(R"({"Type": "Wall", "X": 0, "Z": 10})"), "Tracks[0].Items[0].Type", "one of"},
        {TrackWith("", "0"), "Tracks[0].Start", "greater than 0"},
        {R"({"Tracks": [], "Extra": 1})", "Extra", "not a field"},
        {R"({"Tracks": []})", "Tracks", "at least one track"},
    };
    for (const Case& c : cases) {
        try {
            TrackDataLoader::Read(Json::parse(c.json), "data/tracks.json");
            // Reached only if Read returns. It records the failure without leaving the loop, so
            // the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), "data/tracks.json");
            EXPECT_EQ(e.Entry(), c.entry) << c.json;
            // The reason is compared by a fragment, so its wording may change around it; the file
            // and the entry must match exactly.
            EXPECT_NE(e.Reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

// Plays the levels with a finger steered from the track data itself, so a changed track needs no
// new script here.
class TrackTest : public flow_test::FlowSceneTest {
protected:
    // The crowd after a gate, as the crowd counts it.
    static int After(const TrackItem& gate, int count, int pool) {
        // Both branches stay within 0 and the pool: 10 with Add -15 gives 0, not -5. A multiplying
        // gate rounds to a whole unit, so 10 at a ratio of 0.33 gives 3.
        if (!gate.Multiply) return std::clamp(count + gate.Add, 0, pool);
        return std::clamp(engine::Mathf::RoundToInt(static_cast<float>(count) * gate.Ratio), 0, pool);
    }
    // Where to steer now: the better gate of the next choice ahead, else the lane's middle.
    static float SteerTarget(const TrackData& track, float z, int count, int pool) {
        float nearest = 1e9f, target = 0;
        int best = -1;
        for (const TrackItem& a : track.Items) {
            // The runner moves toward smaller z. Gates outside a choice, those passed or less than
            // half a unit away, and those more than 8 ahead are skipped: at z 20 a gate counts
            // from Z 12 up to just under 19.5.
            if (a.Type != Kind::Gate || a.Choice == 0 || a.Z >= z - 0.5f || z - a.Z > 8) continue;
            if (z - a.Z > nearest + 0.01f) continue;
            const int value = After(a, count, pool);
            // A clearly nearer gate wins whatever its value. Gates within 0.01 of each other are
            // one choice, and there the larger crowd wins: with 10 units and a pool that allows
            // it, Add 5 gives 15 and a ratio of 2 gives 20, so the second gate's X is taken. On a
            // tie the first one stays.
            if (z - a.Z < nearest - 0.01f || value > best) {
                nearest = z - a.Z;
                best = value;
                target = a.X;
            }
        }
        return target;
    }
};

TEST_F(TrackTest, EveryNormalLevelHasItsTrackAndEachIsWonToTheArenaWithAllies) {
    const auto tracks = TrackDataLoader::Load();
    // Stops the test on a mismatch, since the loop below takes the track's index for the level's.
    ASSERT_EQ(tracks.size(), BattleDataLoader::LoadAll().NormalLevels.size());
    float lastLength = 0;
    for (size_t i = 0; i < tracks.size(); ++i) {
        const TrackData& track = tracks[i];
        EXPECT_GE(track.Start, lastLength) << "longer level by level";
        lastLength = track.Start;
        // Levels count from 1, tracks from 0.
        UserData::SetCurrentLevel(static_cast<int>(i + 1));
        Load(GameScene::kName);
        UiDriver::RunFrames(2);
        // A cast to a reference throws if the player is of another type, so the test cannot go on
        // with a wrong one.
        auto& runner = dynamic_cast<Runner::Player&>(*Game()._player);
        EXPECT_EQ(runner.GetTransform()->GetPosition().z, track.Start)
            << "the run starts where the track does";
        // From level 6 the home screen may open a popup over itself first; the run starts as its touch
        // would start it.
        Game().StartPlay();
        UiDriver::PressAt(kOpenGround);
        // Read anew for every level and handed to the steer, which judges gates by the same limit.
        const int pool = runner.GetComponent<Runner::Managers::PopulationManagerBase>()->MaxPopulationCount();
        // Ends at the arena, when the level is no longer being played, or after 3600 frames, so
        // that a stuck run fails below instead of hanging.
        for (int frame = 0;
             frame < 60 * 60 && !Showing<ArenaPanel>() && Game().CurrentState == LevelState::Playing;
             ++frame) {
            const engine::Vector3 at = runner.GetTransform()->GetPosition();
            // Worked out again each frame, as the crowd's size decides which gate is better and
            // changes along the way.
            const float target = SteerTarget(track, at.z, runner.AmountUnit(), pool);
            // The screen's right is the runner's right, the world's -x.
            const float offset = std::clamp((at.x - target) * 300.0f, -400.0f, 400.0f);
            // With the runner at x 1 and the target at 0 the finger is held 300 to the right,
            // which moves the runner toward -x and so to the target. From 4/3 of a unit away the
            // offset stays at 400.
            UiDriver::HoldAt({kOpenGround.x + offset, kOpenGround.y}, UiDriver::kFrame);
        }
        UiDriver::ReleaseAt(kOpenGround);
        // The run goes on for a moment after the release, so the state checked below is the one
        // after the arena has opened.
        UiDriver::RunSeconds(0.6);
        EXPECT_TRUE(Showing<ArenaPanel>()) << "level " << i + 1;
        EXPECT_EQ(Game().CurrentState, LevelState::Playing) << "level " << i + 1;
        EXPECT_GE(FightersOnBoard(), 2) << "level " << i + 1;
    }
}

}  // namespace

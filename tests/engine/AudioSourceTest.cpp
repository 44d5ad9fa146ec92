/*
 * Checks one audio source against a backend that records the calls it receives, so playback is
 * judged by open channels and logged calls, not by sound. The fixture installs the backend,
 * registers three clips of known length and puts a source on a fresh object. Tests start sounds,
 * advance the world by seconds and then compare the source's own state with the backend's
 * channels. The last test leaves the source aside and feeds JSON clip lists to the registry,
 * looking at which entry an error names.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::EngineTest {
protected:
    // The base fixture is set up first, then the recording backend goes in before the source
    // exists. The clip lengths of 0.5, 1 and 2 seconds are what the run times in the tests are
    // measured against.
    void SetUp() override {
        EngineTest::SetUp();
        backend = std::make_shared<RecordingAudioBackend>();
        AudioSystem::SetBackend(backend);
        hit = AudioClips::Register("sfx_hit", 0.5f);
        coin = AudioClips::Register("sfx_coin", 1.0f);
        music = AudioClips::Register("bgm_home", 2.0f);
        source = GameObject::Create("sounds")->AddComponent<AudioSource>();
    }
    static void Run(double seconds) { World::Current().RunFor(seconds); }

    std::shared_ptr<RecordingAudioBackend> backend;
    std::shared_ptr<const AudioClip> hit, coin, music;
    // Not owned here: the pointer comes from the game object's component and is no longer usable
    // once that object is destroyed.
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, OneShotsLayerOnOneSourceAndEachEndsAfterItsLength) {
    source->PlayOneShot(coin);
    Run(0.2);
    source->PlayOneShot(hit);
    source->PlayOneShot(hit, 0.5f);
    ASSERT_EQ(backend->ActiveChannels().size(), 3u);
    const int coinChannel = backend->ActiveChannels()[0];
    EXPECT_EQ(backend->ClipOf(coinChannel), "sfx_coin");
    // Play calls are logged in order, so index 0 is the coin and 1 and 2 are the hits.
    const auto plays = backend->CallsOf(AudioCall::Kind::Play);
    EXPECT_FALSE(plays[1].loop);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.5f);
    EXPECT_TRUE(source->IsPlaying());

    // The hits began at 0.2 and end at 0.7. This run reaches 0.75, and the next reaches 1.05, just
    // past the coin's end at 1.0.
    Run(0.55);  // the hits are over, the coin is not
    EXPECT_EQ(backend->ActiveChannels(), std::vector<int>{coinChannel});
    EXPECT_TRUE(source->IsPlaying());
    Run(0.3);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(backend->ActiveChannels().empty());
}

TEST_F(AudioSourceTest, APlayEndsAfterTheClipUnlessItLoopsAndRunsOnRealTime) {
    source->SetClip(hit);
    source->Play();
    Time::SetTimeScale(0);  // sound keeps its own clock
    Run(0.4);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.15);
    EXPECT_FALSE(source->IsPlaying());
    // A clip that runs out by itself still sends the backend one Stop, which frees its channel.
    EXPECT_EQ(backend->CallsOf(AudioCall::Kind::Stop).size(), 1u);

    source->SetClip(music);
    source->SetLoop(true);
    source->Play();
    source->PlayOneShot(hit);
    // Five seconds is two and a half passes of the 2 second music and far beyond the 0.5 second
    // hit.
    Run(5.0);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->OneShotCount(), 0);
    const auto plays = backend->CallsOf(AudioCall::Kind::Play);
    // The music started just before the hit, so its Play call is second from the end.
    EXPECT_EQ(plays[plays.size() - 2].clip, "bgm_home");
    EXPECT_TRUE(plays[plays.size() - 2].loop);
    EXPECT_EQ(backend->ActiveChannels().size(), 1u);  // one looping play, not one per pass

    // Play again restarts the clip; Stop ends everything.
    source->PlayOneShot(coin);
    source->Play();
    EXPECT_LT(source->GetTime(), 0.01f);
    // Restarting the clip leaves the coin one-shot running; Stop below ends both.
    EXPECT_EQ(source->OneShotCount(), 1);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(backend->ActiveChannels().empty());
}

TEST_F(AudioSourceTest, ANewOrMissingClipCutsOffTheOldOne) {
    source->SetClip(coin);
    source->Play();
    source->SetClip(nullptr);  // a voice index without a clip silences the voice source
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(backend->ActiveChannels().empty());

    source->SetClip(coin);
    source->Play();
    source->SetClip(hit);
    source->Play();
    ASSERT_EQ(backend->ActiveChannels().size(), 1u);
    EXPECT_EQ(backend->ClipOf(backend->ActiveChannels()[0]), "sfx_hit");
}

TEST_F(AudioSourceTest, VolumeMutePauseAndListenerReachTheBackend) {
    source->SetClip(music);
    source->SetVolume(0.8f);
    source->Play();
    source->PlayOneShot(coin, 0.5f);
    // Drops the calls made while starting, so the counts below cover only what follows.
    backend->ClearCalls();
    source->SetMute(true);
    for (const auto& c : backend->CallsOf(AudioCall::Kind::Volume)) EXPECT_FLOAT_EQ(c.volume, 0);
    // One call for the clip and one for the one-shot. Without this count the loop above would also
    // pass on an empty list.
    EXPECT_EQ(backend->CallsOf(AudioCall::Kind::Volume).size(), 2u);
    source->SetMute(false);
    source->SetVolume(2.0f);  // clamped
    EXPECT_FLOAT_EQ(source->GetVolume(), 1.0f);
    // The last call belongs to the one-shot: source volume 1.0 after clamping times its own scale
    // 0.5. Unclamped it would be 1.0.
    EXPECT_FLOAT_EQ(backend->CallsOf(AudioCall::Kind::Volume).back().volume, 0.5f);

    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    // Longer than both the 2 second music and the 1 second coin, so either would have ended had
    // its clock kept running.
    Run(3.0);  // paused time does not count
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->OneShotCount(), 1);
    // Pause and resume go out once per channel, here the clip and the one-shot.
    EXPECT_EQ(backend->CallsOf(AudioCall::Kind::Pause).size(), 2u);
    EXPECT_EQ(backend->CallsOf(AudioCall::Kind::Resume).size(), 2u);

    // Listener volume reaches the backend as a master level, apart from the source's own volume.
    AudioListener::SetVolume(0);
    EXPECT_FLOAT_EQ(AudioListener::GetVolume(), 0);
    EXPECT_FLOAT_EQ(backend->MasterVolume(), 0);
    AudioListener::SetVolume(1);
    EXPECT_FLOAT_EQ(backend->MasterVolume(), 1);
}

TEST_F(AudioSourceTest, ASwitchedOffSourceStopsAndRefusesToPlay) {
    source->SetClip(music);
    source->Play();
    source->GetGameObject()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(backend->ActiveChannels().empty());
    source->PlayOneShot(hit);
    source->Play();
    EXPECT_TRUE(backend->ActiveChannels().empty());
    // Each refused call, the one-shot and the play, logs its own warning.
    EXPECT_EQ(LogSink().Count(LogLevel::Warning), 2u);

    source->GetGameObject()->SetActive(true);
    source->Play();
    Destroy(source->GetGameObject());
    // Silence is checked after one world step, not straight after Destroy.
    World::Current().Step(1.0 / 60.0);
    EXPECT_TRUE(backend->ActiveChannels().empty());
}

TEST_F(AudioSourceTest, ClipListsAreCheckedBeforeAnythingIsRegistered) {
    AudioClips::RegisterFromJson(
        Json::parse(R"([{"name": "sfx_win", "length": 1.5, "file": "sounds/win.wav"}])"), "clips.json");
    ASSERT_TRUE(AudioClips::Find("sfx_win"));
    EXPECT_FLOAT_EQ(AudioClips::Find("sfx_win")->GetLength(), 1.5f);
    EXPECT_EQ(AudioClips::Find("sfx_win")->GetFile(), "sounds/win.wav");
    // Caught by hand because the test needs the entry the error carries, not just its type.
    try {
        AudioClips::RegisterFromJson(
            Json::parse(R"([{"name": "a", "length": 1}, {"name": "b", "length": 0}])"), "clips.json");
        ADD_FAILURE() << "accepted";
    } catch (const DataError& e) {
        EXPECT_EQ(e.Entry(), "[1].length");
    }
    // The first entry was valid, yet the bad second one keeps it out too: a list is registered
    // whole or not at all.
    EXPECT_FALSE(AudioClips::Find("a"));

    struct Bad {
        std::string json;
        // Expected path of the refused value, such as [0].name for the name of the first entry.
        const char* entry;
    };
    std::string tooMany = "[";
    // Runs from 0 to 1000 inclusive, giving 1001 otherwise valid entries with distinct names, so
    // only their number can be refused. The closing bracket is added in the table below.
    for (int i = 0; i <= 1000; ++i)
        tooMany += std::string(i ? "," : "") + R"({"name": "c)" + std::to_string(i) + R"(", "length": 1})";
    const std::vector<Bad> cases = {
        {R"([{"length": 1}])", "[0].name"},
        {R"([{"name": "a"}])", "[0].length"},
        {R"([{"name": "a", "length": 1e9}])", "[0].length"},
        {R"([{"name": "a", "length": 1, "volume": 2}])", "[0].volume"},
        {R"([{"name": "a", "length": 1, "file": 3}])", "[0].file"},
        {R"([{"name": "a", "length": 1}, {"name": "a", "length": 2}])", "[1]"},
        {R"({"name": "a"})", ""},
        {tooMany + "]", ""},
    };
    for (const Bad& c : cases) {
        // Cut to 80 characters because the oversized list would flood the failure output.
        SCOPED_TRACE(c.json.substr(0, 80));
        try {
            AudioClips::RegisterFromJson(Json::parse(c.json), "clips.json");
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), "clips.json");
            EXPECT_EQ(e.Entry(), c.entry) << e.what();
        }
    }
}

}  // namespace

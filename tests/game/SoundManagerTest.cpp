/*
 * Drives the sound manager against a backend that records calls, so tests can count what was
 * started without any audio output. Start-up registers the game content and drops old statics, and
 * the first Sound() call then builds the manager from its settings file. Tests change the music
 * and sound settings, call the manager and advance world time to watch source choice, fades and
 * loops. The loader test at the end needs no manager: it breaks the shipped settings and checks
 * the reported errors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/GlobalData.h"
#include "game/battle/SoundManager.h"
#include "game/content/GameContent.h"
#include "game/content/SoundSettingsLoader.h"
#include "tests/support/EngineTest.h"

using engine::AudioCall;
using engine::Json;

namespace {

class SoundManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The backend must exist before start-up hands it to the audio system.
        backend_ = std::make_shared<engine::RecordingAudioBackend>();
        StartProcess();
    }
    // The game's start-up in a new world, on the same sound device.
    void StartProcess() {
        // The asset root comes first so that files can be found, and the statics are reset last so
        // that the next Instance() builds a manager from what was just registered.
        engine::AssetFiles::SetRoot(MB_ASSET_DIR);
        content::RegisterGameContent();
        engine::AudioSystem::SetBackend(backend_);
        SoundManager::ResetStaticsForTests();
    }

    // The first call in a test creates the manager; later ones return the same object. EXPECT is
    // used because the ASSERT macros can't be used in a function that returns a value.
    SoundManager& Sound() {
        SoundManager* sound = SoundManager::Instance();
        EXPECT_NE(sound, nullptr);
        return *sound;
    }
    // Counts starts since the last ClearCalls, not what is sounding now: a clip that has ended
    // still counts, and one that merely continues adds nothing.
    int PlaysOf(const std::string& clip) const {
        auto plays = backend_->CallsOf(AudioCall::Kind::Play);
        return static_cast<int>(
            std::count_if(plays.begin(), plays.end(), [&](auto& c) { return c.clip == clip; }));
    }
    static void Frames(int n) { engine::World::Current().RunFrames(n); }

    // Held by the fixture so that it survives a world reset and can be handed to the audio system
    // again.
    std::shared_ptr<engine::RecordingAudioBackend> backend_;
};

TEST_F(SoundManagerTest, TheTemplateFillsEveryFieldFromTheSettingsFile) {
    SoundManager& sound = Sound();
    EXPECT_EQ(sound.GetGameObject()->GetName(), "[Singleton]SoundManager");
    // Entry 0 is the home track and entry 1 the arena track, so order matters in the settings
    // file.
    ASSERT_EQ(sound.bgMusic.size(), 2u);
    EXPECT_EQ(sound.bgMusic[1]->GetName(), "bgMusic_1");
    EXPECT_EQ(sound.audioSourceSounds.size(), 6u);
    EXPECT_TRUE(sound.audioSourceMusic && sound.sound_loop && sound.soundunit);
    EXPECT_EQ(sound.sfxMeleeUnits.size(), 10u);
    EXPECT_EQ(sound.sfxRangeUnits.size(), 10u);
    ASSERT_TRUE(sound.sfxAttackMelee);
    EXPECT_EQ(sound.sfxAttackMelee->GetName(), "sfxAttackMelee");
    ASSERT_TRUE(sound.death);
    EXPECT_EQ(sound.death->GetName(), "death");
}

// Which one-shot source is taken, and what the two settings let through.
TEST_F(SoundManagerTest, SourceChoiceAndSettings) {
    struct Case {
        const char* name;
        bool musicOn;
        bool soundOn;
        int sources;         // one-shot sources kept (the rest are removed)
        std::set<int> busy;  // sources already playing something
        int expectedSource;  // what GetAudioSoundFree returns
        bool effectHeard;    // PlayOneShot of the button clip
        bool musicStarts;    // PlayMusic(true)
        bool voiceHeard;     // PlaySFXUnit(false, 0)
    };
    // The search starts at the current source, 0 in a new manager, and moves on while the source
    // is busy, at most five times. With four busy sources it goes 0, 1, 2, 3, 0, 1 and settles on
    // 1. With a single source each move wraps back to 0, so a busy source is returned rather than
    // none.
    const std::vector<Case> cases = {
        {"idle current source is reused", true, true, 4, {}, 0, true, true, true},
        {"busy current source moves on", true, true, 4, {0}, 1, true, true, true},
        {"two busy ones are skipped", true, true, 4, {0, 1}, 2, true, true, true},
        {"all busy: five skips wrap round", true, true, 4, {0, 1, 2, 3}, 1, true, true, true},
        {"one source, busy, is still taken", true, true, 1, {0}, 0, true, true, true},
        {"music off", false, true, 4, {}, 0, true, false, true},
        {"sound off: a source is still chosen", true, false, 4, {0}, 1, false, true, false},
        {"both off", false, false, 4, {}, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case gives a new manager whose current source is 0 again. The content
        // and the backend have to be set up anew after the reset, before the manager is asked for.
        ResetWorld();
        StartProcess();
        backend_->ClearCalls();
        GlobalData::SetIsMusicOn(c.musicOn);
        GlobalData::SetIsSoundOn(c.soundOn);
        SoundManager& sound = Sound();
        Frames(1);
        // The settings provide six sources, so this only ever cuts the list from its end.
        sound.audioSourceSounds.resize(static_cast<size_t>(c.sources));
        auto longClip = engine::AudioClips::Find("bgMusic_0");
        // Played directly on the source, past the manager, so that it becomes busy even in cases
        // where sound is off. A music track is used because it won't end before the choice is
        // made.
        for (int i : c.busy) sound.audioSourceSounds[static_cast<size_t>(i)]->PlayOneShot(longClip);
        // Drops the calls made while filling the sources, so that the counts below start from
        // zero.
        backend_->ClearCalls();

        engine::AudioSource* chosen = sound.GetAudioSoundFree();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen, sound.audioSourceSounds[static_cast<size_t>(c.expectedSource)].Get());
        // Whatever the source was doing before, it comes back at full volume and without looping,
        // ready for a one-shot.
        EXPECT_FLOAT_EQ(chosen->GetVolume(), 1.0f);
        EXPECT_FALSE(chosen->GetLoop());

        // The sound setting is applied here and not in the choice: with sound off a source was
        // still returned, but nothing is played on it.
        sound.PlayOneShot(chosen, sound.sfxButtonUI);
        EXPECT_EQ(PlaysOf("sfxButtonUI"), c.effectHeard ? 1 : 0);
        sound.PlayMusic(true);
        EXPECT_EQ(PlaysOf("bgMusic_0"), c.musicStarts ? 1 : 0);
        sound.PlaySFXUnit(false, 0);
        EXPECT_EQ(PlaysOf("sfxMeleeUnits_0"), c.voiceHeard ? 1 : 0);
    }
}

TEST_F(SoundManagerTest, VoicesFallBackToMeleeAndIgnoreIndexesOutsideBothLists) {
    SoundManager& sound = Sound();
    // The flag picks the ranged list, and 9 is the last index of its ten clips.
    sound.PlaySFXUnit(true, 9);
    EXPECT_EQ(sound.soundunit->GetClip()->GetName(), "sfxRangeUnits_9");

    // With nine ranged clips left, index 9 is past that list but still inside the melee one, so
    // the melee clip is used.
    sound.sfxRangeUnits.resize(9);
    sound.PlaySFXUnit(true, 9);
    EXPECT_EQ(sound.soundunit->GetClip()->GetName(), "sfxMeleeUnits_9");

    // An index past both lists, or below zero, plays nothing and silences the voice.
    for (int id : {10, -1}) {
        sound.PlaySFXUnit(false, id);
        EXPECT_EQ(sound.soundunit->GetClip(), nullptr);
        EXPECT_FALSE(sound.soundunit->IsPlaying());
    }
}

TEST_F(SoundManagerTest, MusicFadesInOnceAndRestartsAfterAStop) {
    SoundManager& sound = Sound();
    Frames(1);
    engine::AudioSource& music = *sound.audioSourceMusic;

    sound.PlayMusic(true);
    // Half a second is inside the fade and 1.1 seconds, used further down, is past its end.
    // Changing the fade length means changing these times too.
    engine::World::Current().RunFor(0.5);
    sound.PlayMusic(true);  // same track: it goes on, the cut fade leaves the full volume
    EXPECT_EQ(PlaysOf("bgMusic_0"), 1);
    EXPECT_FLOAT_EQ(music.GetVolume(), sound.volumeMusic);
    EXPECT_TRUE(music.IsPlaying());

    sound.StopMusic();
    engine::World::Current().RunFor(0.5);
    // Lower volume but still playing: the source stops only when the fade-out is complete.
    EXPECT_LT(music.GetVolume(), sound.volumeMusic);
    EXPECT_TRUE(music.IsPlaying());
    sound.PlayMusic(true);  // the fade-out ends at once, then the track starts over
    EXPECT_EQ(PlaysOf("bgMusic_0"), 2);
    EXPECT_TRUE(music.IsPlaying());
    // No frame has run since the restart, so the new fade-in is still at its very start.
    EXPECT_FLOAT_EQ(music.GetVolume(), 0.0f);
    engine::World::Current().RunFor(1.1);
    EXPECT_FLOAT_EQ(music.GetVolume(), sound.volumeMusic);

    // The arena track replaces the home track; stopping fades to silence whatever the setting.
    sound.PlayMusic(false);
    EXPECT_EQ(music.GetClip()->GetName(), "bgMusic_1");
    GlobalData::SetIsMusicOn(false);
    // Music is switched off before the stop to show that the setting blocks starting a track but
    // not fading one out.
    sound.StopMusic();
    engine::World::Current().RunFor(1.1);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.GetVolume(), 0.0f);
}

TEST_F(SoundManagerTest, MusicFadesHoldStillWhileGameTimeStands) {
    SoundManager& sound = Sound();
    Frames(1);
    sound.StopMusic();
    engine::Time::SetTimeScale(0.0f);
    // Two seconds would be more than enough for the fade, yet with a time scale of 0 it makes no
    // progress. It stays playing and is not cancelled.
    engine::World::Current().RunFor(2.0);
    EXPECT_TRUE(sound.MusicFade().IsPlaying());
    engine::Time::SetTimeScale(1.0f);
    // Once the scale is back at 1, the fade runs to its end and is released.
    engine::World::Current().RunFor(1.1);
    EXPECT_FALSE(sound.MusicFade().IsActive());
}

TEST_F(SoundManagerTest, TheTwoLoopsShareOneSource) {
    SoundManager& sound = Sound();
    sound.PlaySoundRun();
    EXPECT_TRUE(sound.sound_loop->IsPlaying());
    EXPECT_TRUE(sound.sound_loop->GetLoop());
    // Starting the second loop replaces the clip of the first on the same source, so the two can
    // never sound together.
    sound.PlaySoundLuckySpin();
    EXPECT_EQ(sound.sound_loop->GetClip()->GetName(), "sfxLuckySpin");
    sound.StopSoundRun();  // stops whatever the loop source plays
    EXPECT_FALSE(sound.sound_loop->IsPlaying());
}

// The shipped settings, broken one field at a time.
TEST(SoundSettingsLoaderTest, RefusesBadSettings) {
    engine::AssetFiles::SetRoot(MB_ASSET_DIR);
    // The loader checks clip names against the registered clips, so the list has to be loaded
    // before any settings are read.
    engine::AudioClips::LoadList("sound/clips.json");
    const Json shipped = engine::AssetFiles::ReadJson("sound/sound_manager.json");
    // The untouched settings must be accepted first; otherwise the refusals below could come from
    // something other than the broken field.
    EXPECT_EQ(SoundSettingsLoader::Read(shipped, "s.json").clips.at("sfxWin"), "sfxWin");

    // One damaged copy and the error expected for it: the path of the field at fault, which must
    // match exactly, and a fragment of the reason.
    struct Bad {
        const char* what;
        std::function<void(Json&)> breakIt;
        const char* entry;
        const char* reason;
    };
    // The size cases go one past their limits: 17 sources against 16, and 11 clips against 10. An
    // error inside a list names its element, as in sfxMeleeUnits[1]. Unknown fields are refused
    // too, so a misspelt name can't be silently ignored.
    const std::vector<Bad> bad = {
        {"no sources", [](Json& j) { j["audioSourceSounds"] = Json::array(); }, "audioSourceSounds",
         "at least one"},
        {"sources missing", [](Json& j) { j.erase("audioSourceSounds"); }, "audioSourceSounds", "missing"},
        {"too many sources",
         [](Json& j) { j["audioSourceSounds"] = Json(std::vector<std::string>(17, "S")); },
         "audioSourceSounds", "more than 16"},
        {"unknown clip", [](Json& j) { j["sfxWin"] = "no_such_clip"; }, "sfxWin", "not a registered clip"},
        {"clip field missing", [](Json& j) { j.erase("sfxWin"); }, "sfxWin", "missing"},
        {"a number in a list", [](Json& j) { j["sfxMeleeUnits"][1] = 3; }, "sfxMeleeUnits[1]",
         "name of a clip"},
        {"list missing", [](Json& j) { j.erase("sfxRangeUnits"); }, "sfxRangeUnits", "missing"},
        {"list too long", [](Json& j) { j["sfxMergeUnits"] = Json(std::vector<std::string>(11, "sfxWin")); },
         "sfxMergeUnits", "more than the 10"},
        {"one music track", [](Json& j) { j["bgMusic"] = Json::array({"bgMusic_0"}); }, "bgMusic",
         "home track and the arena track"},
        {"volume above 1", [](Json& j) { j["volumeMusic"] = 2; }, "volumeMusic", "between 0 and 1"},
        {"volume missing", [](Json& j) { j.erase("volumeMusic"); }, "volumeMusic", "missing"},
        {"misspelt field", [](Json& j) { j["sfxWinn"] = "sfxWin"; }, "sfxWinn", "not a field"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        // Each case works on its own copy, so the damage doesn't build up from one case to the
        // next.
        Json broken = shipped;
        b.breakIt(broken);
        try {
            SoundSettingsLoader::Read(broken, "s.json");
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "accepted";
        } catch (const engine::DataError& e) {
            EXPECT_EQ(e.File(), "s.json");
            EXPECT_EQ(e.Entry(), b.entry);
            EXPECT_NE(e.Reason().find(b.reason), std::string::npos) << e.Reason();
        }
    }
}

}  // namespace

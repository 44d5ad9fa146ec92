#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/singleton/Singleton.h"

using AudioClipPtr = std::shared_ptr<const engine::AudioClip>;

// All music and sound effects: two background tracks with fades, short effects on a few one-shot
// sources taken in turn, one looping source (running, spinning) and one voice source for the fighters.
// Made on first use from the object template "SoundManager", which fills the fields below; it lives
// to the end of the run. Music follows the music setting and effects the sound setting, read at
// every call.
class SoundManager : public com::zelk::pattern::singleton::Singleton<SoundManager> {
public:
    static com::zelk::pattern::singleton::ResourceAttribute Resource() {
        return com::zelk::pattern::singleton::ResourceAttribute("SoundManager");
    }

    // MUSIC
    float volumeMusic = 1.0f;
    engine::Ref<engine::AudioSource> audioSourceMusic;
    // 0: home screen and running stage, 1: arena.
    std::vector<AudioClipPtr> bgMusic;

    // SOUND
    std::vector<engine::Ref<engine::AudioSource>> audioSourceSounds;
    engine::Ref<engine::AudioSource> sound_loop;
    engine::Ref<engine::AudioSource> soundunit;
    AudioClipPtr sfxButtonUI;
    AudioClipPtr sfxWin;
    AudioClipPtr sfxBattleWin;
    AudioClipPtr sfxLose;
    AudioClipPtr sfxCoinFly;
    AudioClipPtr sfxBuyUnit;
    AudioClipPtr sfxMergeUnit;
    AudioClipPtr sfxrun;
    AudioClipPtr sfxFight;
    AudioClipPtr sfxReady;
    AudioClipPtr sfxLuckySpin;
    AudioClipPtr sfxAttackRange;
    AudioClipPtr sfxAttackMelee;
    std::vector<AudioClipPtr> sfxMergeUnits;
    // Voices by level index.
    std::vector<AudioClipPtr> sfxMeleeUnits;
    std::vector<AudioClipPtr> sfxRangeUnits;
    AudioClipPtr open_box;
    AudioClipPtr claim_key;
    AudioClipPtr sfxJump;
    AudioClipPtr addUnit;
    AudioClipPtr death;

    // The music source starts at volumeMusic.
    void Start() override;

    // Track 0 when isRunning, else track 1, faded in over 1 s; a track that already plays goes on.
    void PlayMusic(bool isRunning);
    // Fades out over 1 s and stops, whatever the music setting.
    void StopMusic();

    // The one-shot source to use next (volume 1, no loop): the current one when idle, else the next
    // idle one, giving up after 5 busy ones. None when the template has no one-shot source.
    engine::AudioSource* GetAudioSoundFree();
    void PlayOneShot(engine::AudioSource* audio, const AudioClipPtr& clip);
    void PlayOneShot(const AudioClipPtr& clip);

    // The running and spinning loops share one source: starting one replaces the other.
    void PlaySoundRun();
    void StopSoundRun();
    void PlaySoundLuckySpin();
    void StopSoundLuckySpin();

    // The voice of level index id; a ranged index without a ranged voice takes the melee one.
    void PlaySFXUnit(bool isRange, int id);
    void PlaySFXAttack(bool isRange);
    void PlayHapticSuccess();

    void PlaySFXButtonUI();
    void PlaySFXLose();
    void PlaySFXBattleWin();
    void PlaySFXWin();
    void PlaySFXCoinFly();
    void PlaySFXFight();
    void PlaySFXReady();
    void PlaySFXBtnBuyUnit();
    void PlaySFXNewUnit();
    // A merge sound picked at random.
    void PlaySFXMergeUnit();

    // The running music fade (tests).
    const engine::Tween& MusicFade() const { return _tweenBGM; }

private:
    void PlayLoop(const AudioClipPtr& clip);

    engine::Tween _tweenBGM;
    int _currentSound = 0;
    int tryGetSound = 0;
};

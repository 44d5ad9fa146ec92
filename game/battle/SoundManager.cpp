/*
 * Plays music, one-shot effects, loops and voices, each behind its own check of the settings.
 * PlayMusic and StopMusic share one tween and kill the earlier fade first, so its end action has
 * settled volume and playback before the next fade begins. The named effects take a source from
 * GetAudioSoundFree and pass it with their clip to PlayOneShot, while the two loops go through
 * PlayLoop.
 */
#include "game/battle/SoundManager.h"

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/battle/GlobalData.h"

namespace {

constexpr float kMusicFadeSeconds = 1.0f;
// Busy one-shot sources skipped before a busy one is taken anyway.
constexpr int kMaxBusySkips = 5;

}  // namespace

void SoundManager::Start() {
    if (audioSourceMusic) audioSourceMusic->SetVolume(volumeMusic);
}

void SoundManager::PlayMusic(bool isRunning) {
    if (!GlobalData::IsMusicOn()) return;
    if (bgMusic.empty()) return;
    // Killing runs the fade's end action, so the volume and the source are settled before we look.
    _tweenBGM.Kill();

    // With a single track in the list, index 1 returns below and leaves the source as the kill
    // settled it.
    const size_t index = isRunning ? 0 : 1;
    if (index >= bgMusic.size()) return;
    const AudioClipPtr& track = bgMusic[index];
    engine::AudioSource* source = audioSourceMusic.Get();
    if (!source) return;
    if (source->GetClip() == track && source->IsPlaying()) return;

    source->SetClip(track);
    source->Play();
    // The fade outlives this call, so its lambdas hold a Ref and test it at each use instead of
    // keeping the raw pointer.
    engine::Ref<engine::AudioSource> music(source);
    const float target = volumeMusic;
    _tweenBGM = engine::Tweens::To<float>(
                    *source, [music] { return music ? music->GetVolume() : 0.0f; },
                    [music](float v) {
                        if (music) music->SetVolume(v);
                    },
                    target, kMusicFadeSeconds)
                    .OnKill([music, target] {
                        // A fade-in cut short jumps to its full level, so the music is not left
                        // half quiet.
                        if (music) music->SetVolume(target);
                    });
}

// The source stops in the fade's end action, so the music is heard until then. A PlayMusic during
// the fade kills it, finds the source stopped at volume 0, and fades in from there.
void SoundManager::StopMusic() {
    _tweenBGM.Kill();
    engine::AudioSource* source = audioSourceMusic.Get();
    if (!source) return;
    engine::Ref<engine::AudioSource> music(source);
    _tweenBGM = engine::Tweens::To<float>(
                    *source, [music] { return music ? music->GetVolume() : 0.0f; },
                    [music](float v) {
                        if (music) music->SetVolume(v);
                    },
                    0.0f, kMusicFadeSeconds)
                    .OnKill([music] {
                        if (!music) return;
                        music->SetVolume(0.0f);
                        music->Stop();
                    });
}

engine::AudioSource* SoundManager::GetAudioSoundFree() {
    const int count = static_cast<int>(audioSourceSounds.size());
    if (count == 0) return nullptr;
    if (_currentSound < 0 || _currentSound >= count) _currentSound = 0;

    engine::AudioSource* source = audioSourceSounds[static_cast<size_t>(_currentSound)].Get();
    // With three busy sources and _currentSound at 0, the five skips visit 1, 2, 0, 1 and 2, and
    // source 2 is taken although it still plays.
    while (source && source->IsPlaying() && tryGetSound < kMaxBusySkips) {
        _currentSound = _currentSound + 1 >= count ? 0 : _currentSound + 1;
        source = audioSourceSounds[static_cast<size_t>(_currentSound)].Get();
        ++tryGetSound;
    }
    // The count is a member, so it must go back to 0 for the next search to have all its skips.
    tryGetSound = 0;
    if (!source) return nullptr;
    source->SetVolume(1.0f);
    source->SetLoop(false);
    return source;
}

void SoundManager::PlayOneShot(engine::AudioSource* audio, const AudioClipPtr& clip) {
    // Callers may pass the null of a failed search or an unset clip; the effect is then dropped
    // without a log line.
    if (!GlobalData::IsSoundOn() || !clip || !engine::IsLive(audio)) return;
    audio->PlayOneShot(clip);
}

void SoundManager::PlayOneShot(const AudioClipPtr& clip) {
    PlayOneShot(GetAudioSoundFree(), clip);
}

void SoundManager::PlayLoop(const AudioClipPtr& clip) {
    if (!GlobalData::IsSoundOn() || !clip || !sound_loop) return;
    sound_loop->SetLoop(true);
    sound_loop->SetClip(clip);
    sound_loop->Play();
}

void SoundManager::PlaySoundRun() {
    PlayLoop(sfxrun);
}

void SoundManager::StopSoundRun() {
    // The sound setting is not asked, so a loop begun with sound on can still be ended after it is
    // switched off.
    if (sound_loop) sound_loop->Stop();
}

void SoundManager::PlaySoundLuckySpin() {
    PlayLoop(sfxLuckySpin);
}

void SoundManager::StopSoundLuckySpin() {
    if (sound_loop) sound_loop->Stop();
}

void SoundManager::PlaySFXUnit(bool isRange, int id) {
    if (!GlobalData::IsSoundOn()) return;
    AudioClipPtr clip;
    if (id >= 0) {
        const size_t index = static_cast<size_t>(id);
        // With 5 ranged and 10 melee voices, ranged id 7 takes melee voice 7. A negative id never
        // gets here, as the cast would make it a huge index.
        if (isRange && index < sfxRangeUnits.size())
            clip = sfxRangeUnits[index];
        else if (index < sfxMeleeUnits.size())
            clip = sfxMeleeUnits[index];
    }
    if (!soundunit) return;
    // With no voice for the index the source is still played, which silences the previous voice.
    soundunit->SetClip(clip);
    soundunit->Play();
}

void SoundManager::PlaySFXAttack(bool isRange) {
    PlayOneShot(GetAudioSoundFree(), isRange ? sfxAttackRange : sfxAttackMelee);
}

void SoundManager::PlayHapticSuccess() {
    // The phone's vibration is not driven; the setting is only read.
    (void)GlobalData::IsVibrateOn();
}

void SoundManager::PlaySFXButtonUI() {
    PlayOneShot(GetAudioSoundFree(), sfxButtonUI);
}
void SoundManager::PlaySFXLose() {
    PlayOneShot(GetAudioSoundFree(), sfxLose);
}
void SoundManager::PlaySFXBattleWin() {
    PlayOneShot(GetAudioSoundFree(), sfxBattleWin);
}
void SoundManager::PlaySFXWin() {
    PlayOneShot(GetAudioSoundFree(), sfxWin);
}
void SoundManager::PlaySFXCoinFly() {
    PlayOneShot(GetAudioSoundFree(), sfxCoinFly);
}
void SoundManager::PlaySFXFight() {
    PlayOneShot(GetAudioSoundFree(), sfxFight);
}
void SoundManager::PlaySFXReady() {
    PlayOneShot(GetAudioSoundFree(), sfxReady);
}
void SoundManager::PlaySFXBtnBuyUnit() {
    PlayOneShot(GetAudioSoundFree(), sfxBuyUnit);
}
void SoundManager::PlaySFXNewUnit() {
    PlayOneShot(GetAudioSoundFree(), sfxMergeUnit);
}

void SoundManager::PlaySFXMergeUnit() {
    engine::AudioSource* source = GetAudioSoundFree();
    // An empty list has no valid index to pick, so this must come before the draw.
    if (sfxMergeUnits.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(sfxMergeUnits.size()));
    PlayOneShot(source, sfxMergeUnits[static_cast<size_t>(pick)]);
}

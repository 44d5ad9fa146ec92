/*
 * Creates the sound manager object from a SoundSettings: a root with the SoundManager component
 * and one child object per audio source. Register stores a factory under the template's name, and
 * that factory calls Build whenever an object is wanted. Build makes the sources first, then
 * resolves the clip names and assigns everything to the component's fields. The clips have to be
 * registered before Build runs, not before Register.
 */
#include "game/content/SoundManagerTemplate.h"

#include "engine/audio/AudioClips.h"
#include "engine/core/Resources.h"
#include "game/battle/SoundManager.h"

namespace {

// An empty name means no clip and gives null without a lookup.
AudioClipPtr Clip(const std::string& name) {
    return name.empty() ? nullptr : engine::AudioClips::Find(name);
}

// Keeps the length and order of the names: an empty name becomes a null entry, so the clip at
// index 3 still belongs to the name at index 3.
std::vector<AudioClipPtr> Clips(const std::vector<std::string>& names) {
    std::vector<AudioClipPtr> clips;
    clips.reserve(names.size());
    for (const std::string& name : names) clips.push_back(Clip(name));
    return clips;
}

engine::AudioSource* Source(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
}

}  // namespace

void SoundManagerTemplate::Register(const SoundSettings& settings) {
    // The settings are captured by value, so the factory stays valid after the caller's object is
    // gone.
    engine::Resources::RegisterTemplate(
        kName, [settings](engine::Transform* parent) { return Build(parent, settings); });
}

engine::GameObject* SoundManagerTemplate::Build(engine::Transform* parent, const SoundSettings& settings) {
    engine::GameObject* root = engine::GameObject::Create(kName, parent);
    engine::Transform* tf = root->GetTransform();

    engine::AudioSource* music = Source("Music", tf);
    music->SetLoop(true);
    std::vector<engine::Ref<engine::AudioSource>> oneShots;
    // One child per name, in the order of the settings, so the list of sources follows the
    // configured list.
    for (const std::string& name : settings.audioSourceSounds) oneShots.emplace_back(Source(name, tf));
    engine::AudioSource* loop = Source("SoundLoop", tf);
    engine::AudioSource* voice = Source("SoundUnit", tf);

    auto* sound = root->AddComponent<SoundManager>();
    sound->volumeMusic = settings.volumeMusic;
    sound->audioSourceMusic = music;
    sound->bgMusic = Clips(settings.bgMusic);
    sound->audioSourceSounds = std::move(oneShots);
    sound->sound_loop = loop;
    sound->soundunit = voice;

    // A field without an entry gives null instead of failing. The string has to match the key in
    // settings.clips exactly; a misspelt one would silently leave its sound unset.
    auto clip = [&](const char* field) {
        auto it = settings.clips.find(field);
        return it == settings.clips.end() ? nullptr : Clip(it->second);
    };
    sound->sfxButtonUI = clip("sfxButtonUI");
    sound->sfxWin = clip("sfxWin");
    sound->sfxBattleWin = clip("sfxBattleWin");
    sound->sfxLose = clip("sfxLose");
    sound->sfxCoinFly = clip("sfxCoinFly");
    sound->sfxBuyUnit = clip("sfxBuyUnit");
    sound->sfxMergeUnit = clip("sfxMergeUnit");
    sound->sfxrun = clip("sfxrun");
    sound->sfxFight = clip("sfxFight");
    sound->sfxReady = clip("sfxReady");
    sound->sfxLuckySpin = clip("sfxLuckySpin");
    sound->sfxAttackRange = clip("sfxAttackRange");
    sound->sfxAttackMelee = clip("sfxAttackMelee");
    sound->open_box = clip("open_box");
    sound->claim_key = clip("claim_key");
    sound->sfxJump = clip("sfxJump");
    sound->addUnit = clip("addUnit");
    sound->death = clip("death");
    sound->sfxMergeUnits = Clips(settings.sfxMergeUnits);
    sound->sfxMeleeUnits = Clips(settings.sfxMeleeUnits);
    sound->sfxRangeUnits = Clips(settings.sfxRangeUnits);
    return root;
}

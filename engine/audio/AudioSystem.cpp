/*
 * Holds the backend, the master volume and the list of sources that add themselves when enabled.
 * Animate steps the sources by real time, and they reach the backend through the static Backend(),
 * which looks up the current World's system.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/World.h"

namespace engine {
AudioSystem::AudioSystem() : backend_(std::make_shared<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
    // A backend handed on to a new world starts it at full volume.
    if (listenerVolume_ != 1) backend_->SetMasterVolume(1);
}

void AudioSystem::SetBackend(std::shared_ptr<AudioBackend> backend) {
    // A null backend becomes the silent one, so Backend() can dereference without a check.
    World::Current().GetSystem<AudioSystem>().backend_ =
        backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
}

AudioBackend& AudioSystem::Backend() {
    return *World::Current().GetSystem<AudioSystem>().backend_;
}

int AudioSystem::NewChannel() {
    // Ids start at 1, leaving 0 free for AudioSource's "not playing".
    static int next = 0;
    return ++next;
}

void AudioSystem::Add(AudioSource* source) {
    sources_.Add(source);
}

void AudioSystem::Animate(float gameDelta, float realDelta) {
    sources_.ForEach([&](AudioSource& s) { s.Step(realDelta); });
}

void AudioSystem::SetListenerVolume(float volume) {
    if (!std::isfinite(volume)) volume = 0;
    volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    listenerVolume_ = volume;
    Backend().SetMasterVolume(volume);
}

}  // namespace engine

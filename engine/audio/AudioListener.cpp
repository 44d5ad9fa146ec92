/*
 * Reads and sets the global volume in the current World's AudioSystem, which clamps it and passes
 * it to the backend.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

float AudioListener::GetVolume() {
    return World::Current().GetSystem<AudioSystem>().GetListenerVolume();
}

void AudioListener::SetVolume(float volume) {
    World::Current().GetSystem<AudioSystem>().SetListenerVolume(volume);
}

}  // namespace engine

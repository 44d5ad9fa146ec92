#pragma once

#include "engine/audio/AudioBackend.h"

namespace engine {

// Silence, for headless runs: the engine still times every sound.
class NullAudioBackend : public AudioBackend {
  public:
    void Play(int, const AudioClip&, bool, float) override {}
    void Stop(int) override {}
    void Pause(int) override {}
    void Resume(int) override {}
    void SetVolume(int, float) override {}
    void SetMasterVolume(float) override {}
};

}  // namespace engine

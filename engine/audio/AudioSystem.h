#pragma once

#include <memory>

#include "engine/core/ActiveComponentList.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioBackend;
class AudioSource;

// Times the playing sources on real time (sound runs on the audio clock: the time scale does not slow
// it) and holds the listener's volume and the backend that makes the sound: the main loop installs the
// one that plays, tests a recording one; headless runs and a new world have the silent default.
class AudioSystem : public EngineSystem {
  public:
    AudioSystem();
    ~AudioSystem() override;

    static void SetBackend(std::shared_ptr<AudioBackend> backend);
    static AudioBackend& Backend();
    // A fresh channel id; never reused within the process.
    static int NewChannel();

    void Add(AudioSource* source);
    void Animate(float gameDelta, float realDelta) override;
    SystemSlot Slot() const override { return SystemSlot::Audio; }

    float GetListenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

  private:
    std::shared_ptr<AudioBackend> backend_;
    ActiveComponentList<AudioSource> sources_;
    float listenerVolume_ = 1;
};

}  // namespace engine

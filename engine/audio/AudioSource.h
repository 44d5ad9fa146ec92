#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/ActiveComponentList.h"
#include "engine/core/Component.h"

namespace engine {

// Plays its clip (looping or once) and any number of one-shots layered over it. A play ends after the
// clip's length on real time unless it loops; the source is playing while its clip or any one-shot
// still sounds. Switching the source or its object off stops it.
class AudioSource : public Component {
  public:
    bool WantsFrameCallbacks() const override { return false; }

    // A different clip stops the clip that plays (one-shots go on).
    void SetClip(std::shared_ptr<const AudioClip> clip);
    const std::shared_ptr<const AudioClip>& GetClip() const { return clip_; }
    // Takes effect at the end of the current pass of a playing clip.
    void SetLoop(bool loop) { loop_ = loop; }
    bool GetLoop() const { return loop_; }
    void SetVolume(float volume);
    float GetVolume() const { return volume_; }
    void SetMute(bool mute);
    bool GetMute() const { return mute_; }

    // Starts the clip from its beginning (cutting off the previous play); with no clip it only silences
    // the clip. One-shots go on, and a paused source resumes them.
    void Play();
    // Everything stops: the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();
    // Plays the clip once over whatever the source plays, at volume x volumeScale. Ignores the loop flag.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the current pass of the clip; 0 when it is not playing.
    float GetTime() const { return mainChannel_ ? mainTime_ : 0.0f; }
    int OneShotCount() const { return static_cast<int>(oneShots_.size()); }

    void Step(float realDelta);
    void OnEnable() override;
    void OnDisable() override;

  private:
    template <typename>
    friend class ActiveComponentList;

    struct OneShot {
        int channel;
        std::shared_ptr<const AudioClip> clip;
        float time;
        float scale;
    };
    bool CanPlay(const char* what) const;
    float Effective(float scale) const;
    void StartMain(float offset);
    void StopMain();
    void PushVolumes();

    std::shared_ptr<const AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    int mainChannel_ = 0;
    bool mainLoopSent_ = false;
    float mainTime_ = 0;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
    bool listed_ = false;
};

}  // namespace engine

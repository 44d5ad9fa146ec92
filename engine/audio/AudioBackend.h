#pragma once

namespace engine {

class AudioClip;

// What makes the sound. A channel is one playing sound (a source's clip or one of its one-shots); the
// engine never reuses a channel id, so a backend maps ids onto its own mixing channels. The engine
// times every sound by its clip's length and also calls Stop when a sound has run out, so a backend can
// free the channel. Volumes are 0 to 1; a channel's volume already includes its source's volume and
// mute, the master volume is applied on top.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void Play(int channel, const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void SetMasterVolume(float volume) = 0;
};

}  // namespace engine

#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioCall {
    enum class Kind { Play, Stop, Pause, Resume, Volume, MasterVolume };
    Kind kind = Kind::Play;
    int channel = 0;
    std::string clip;  // Play only
    bool loop = false;
    float volume = 0;  // Play, Volume and MasterVolume
};

// Keeps every call, for tests to look at what would have been heard.
class RecordingAudioBackend : public AudioBackend {
  public:
    void Play(int channel, const AudioClip& clip, bool loop, float volume) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetVolume(int channel, float volume) override;
    void SetMasterVolume(float volume) override;

    const std::vector<AudioCall>& Calls() const { return calls_; }
    std::vector<AudioCall> CallsOf(AudioCall::Kind kind) const;
    void ClearCalls() { calls_.clear(); }
    // Channels played and not stopped since, in the order they began.
    std::vector<int> ActiveChannels() const;
    bool IsActive(int channel) const;
    // The clip of a channel that was played; empty otherwise.
    std::string ClipOf(int channel) const;
    float MasterVolume() const { return master_; }

  private:
    struct Channel {
        int id;
        std::string clip;
        bool active;
    };
    std::vector<AudioCall> calls_;
    std::vector<Channel> channels_;
    float master_ = 1;
};

}  // namespace engine

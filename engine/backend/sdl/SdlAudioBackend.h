#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine::sdl {

// Sound through SDL2_mixer. Each engine channel (a source's clip or one of its one-shots) gets a
// mixer channel of its own, so one-shots layer over one another and over loops; volumes (fades
// included) are set per channel, times the master volume. Clip files are WAVs, looked up under the
// game's data folder first and then in the folder of generated sounds.
class SdlAudioBackend : public AudioBackend {
  public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // False with the reason when there is no sound device; the game then plays silently.
    bool Open(const std::string& soundDir, std::string& error);
    void Close();

    void Play(int channel, const AudioClip& clip, bool loop, float volume) override;
    void Stop(int channel) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void SetVolume(int channel, float volume) override;
    void SetMasterVolume(float volume) override;

    // Whether the channel's sound is still heard (paused counts as heard).
    bool IsPlaying(int channel) const;
    // Where a clip's sound comes from; empty when no file of it exists.
    std::string ResolveFile(const AudioClip& clip) const;

  private:
    Mix_Chunk* Load(const AudioClip& clip);
    void Apply(int mixerChannel, float volume) const;

    bool open_ = false;
    std::string soundDir_;
    float master_ = 1;
    std::map<std::string, Mix_Chunk*> chunks_;  // by clip name; null when it could not be loaded
    struct Playing {
        int mixer = -1;
        float volume = 1;
    };
    std::map<int, Playing> channels_;  // engine channel -> mixer channel
    std::map<int, int> owners_;        // mixer channel -> engine channel
};

}  // namespace engine::sdl

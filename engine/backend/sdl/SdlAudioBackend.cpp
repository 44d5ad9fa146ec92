/*
 * Plays sounds through SDL_mixer, fitting ever-new engine channel ids onto a limited pool of mixer
 * channels. Play loads the clip's chunk, finds a free mixer channel and records the pair in two
 * maps that mirror each other: channels_ by engine id, owners_ by mixer channel. Stop, Pause,
 * Resume and SetVolume look the id up and do nothing when it is absent. Nothing sounds until Open
 * succeeds, and chunks stay cached until Close.
 */
#include "engine/backend/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
constexpr int kFirstChannels = 32;
constexpr int kMaxChannels = 256;

bool IsFile(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec);
}
}  // namespace

SdlAudioBackend::~SdlAudioBackend() {
    Close();
}

bool SdlAudioBackend::Open(const std::string& soundDir, std::string& error) {
    Close();
    soundDir_ = soundDir;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("No sound: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("No sound device: ") + Mix_GetError();
        // open_ is still false, so Close would return early; the audio subsystem has to be
        // released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kFirstChannels);
    open_ = true;
    return true;
}

void SdlAudioBackend::Close() {
    if (!open_) return;
    // Playback is halted before the chunks it reads are freed, and the chunks are freed before the
    // mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
    channels_.clear();
    owners_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

// An absolute path is taken or refused with no fallback. A relative one is tried under assets,
// then by its bare file name in soundDir_, so "sounds/sfx_button.wav" becomes "sfx_button.wav"
// there. Last comes the clip's name plus ".wav". Empty means nothing was found.
std::string SdlAudioBackend::ResolveFile(const AudioClip& clip) const {
    namespace fs = std::filesystem;
    const fs::path file(clip.GetFile());
    if (!file.empty()) {
        if (file.is_absolute()) return IsFile(file) ? file.string() : std::string();
        const fs::path inAssets(AssetFiles::PathOf(file.string()));
        if (IsFile(inAssets)) return inAssets.string();
        if (!soundDir_.empty() && IsFile(fs::path(soundDir_) / file.filename()))
            return (fs::path(soundDir_) / file.filename()).string();
    }
    if (!soundDir_.empty() && IsFile(fs::path(soundDir_) / (clip.GetName() + ".wav")))
        return (fs::path(soundDir_) / (clip.GetName() + ".wav")).string();
    return {};
}

Mix_Chunk* SdlAudioBackend::Load(const AudioClip& clip) {
    auto it = chunks_.find(clip.GetName());
    // A null entry returns here too, so a failed clip is not searched for again. The key is the
    // name alone, whatever file the clip gives.
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const std::string path = ResolveFile(clip);
    if (path.empty()) {
        Log::Warning("No sound file for the clip '" + clip.GetName() + "'; it plays silently.");
    } else {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) Log::Warning("The sound " + path + " could not be read: " + Mix_GetError());
    }
    chunks_[clip.GetName()] = chunk;  // remembered either way: one warning per clip
    return chunk;
}

void SdlAudioBackend::Apply(int mixer, float volume) const {
    const float v = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f) * master_;
    // With a volume of 0.5 and a master of 0.5, v is 0.25, which is 32 of MIX_MAX_VOLUME's 128.
    Mix_Volume(mixer, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::Play(int channel, const AudioClip& clip, bool loop, float volume) {
    if (!open_) return;
    Stop(channel);
    Mix_Chunk* chunk = Load(clip);
    if (!chunk) return;
    // Set the volume before the sound starts, so a fade-in does not begin with a loud blip.
    int mixer = Mix_GroupAvailable(-1);
    if (mixer < 0) {
        const int count = Mix_AllocateChannels(-1);
        if (count >= kMaxChannels) return;  // that many sounds at once: this one is not heard
        // The pool doubles when full: 32, 64, 128, then 256, where it stays.
        Mix_AllocateChannels(std::min(kMaxChannels, count * 2));
        mixer = Mix_GroupAvailable(-1);
        if (mixer < 0) return;
    }
    // A mixer channel that finished by itself may still be listed for an old sound: that sound is over.
    auto old = owners_.find(mixer);
    // Without dropping the old pair, a late Stop for the finished sound would halt the new one on
    // the same mixer channel.
    if (old != owners_.end()) {
        channels_.erase(old->second);
        owners_.erase(old);
    }
    Apply(mixer, volume);
    if (Mix_PlayChannel(mixer, chunk, loop ? -1 : 0) < 0) return;
    // Recorded only once the sound has started; a play that gave up earlier leaves no entry, and
    // later calls for its id have no effect.
    channels_[channel] = Playing{mixer, volume};
    owners_[mixer] = channel;
}

bool SdlAudioBackend::IsPlaying(int channel) const {
    auto it = channels_.find(channel);
    // A paused sound still counts as playing, because Mix_Playing does not look at pauses.
    return open_ && it != channels_.end() && Mix_Playing(it->second.mixer) != 0;
}

void SdlAudioBackend::Stop(int channel) {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return;
    if (open_) Mix_HaltChannel(it->second.mixer);
    owners_.erase(it->second.mixer);
    channels_.erase(it);
}

void SdlAudioBackend::Pause(int channel) {
    auto it = channels_.find(channel);
    if (it != channels_.end() && open_) Mix_Pause(it->second.mixer);
}

void SdlAudioBackend::Resume(int channel) {
    auto it = channels_.find(channel);
    if (it != channels_.end() && open_) Mix_Resume(it->second.mixer);
}

void SdlAudioBackend::SetVolume(int channel, float volume) {
    auto it = channels_.find(channel);
    if (it == channels_.end()) return;
    // The volume is kept without the master's share, so SetMasterVolume can work out each sound's
    // level afresh.
    it->second.volume = volume;
    if (open_) Apply(it->second.mixer, volume);
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    master_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    // While closed the value is only stored; Apply uses it for sounds played after Open.
    if (!open_) return;
    for (const auto& [channel, playing] : channels_) Apply(playing.mixer, playing.volume);
}

}  // namespace engine::sdl

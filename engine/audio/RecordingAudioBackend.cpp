/*
 * Logs each backend call in order and keeps a second list of played channels, which Play extends
 * and Stop marks inactive. Pause and Resume are only logged, so a paused channel still counts as
 * active. ClearCalls empties the log but leaves the channels and the master volume.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"

namespace engine {

void RecordingAudioBackend::Play(int channel, const AudioClip& clip, bool loop, float volume) {
    calls_.push_back({AudioCall::Kind::Play, channel, clip.GetName(), loop, volume});
    channels_.push_back({channel, clip.GetName(), true});
}

void RecordingAudioBackend::Stop(int channel) {
    calls_.push_back({AudioCall::Kind::Stop, channel, {}, false, 0});
    // The entry stays in the list after a stop, so ClipOf can still name the clip of a sound that
    // has ended.
    for (auto& c : channels_)
        if (c.id == channel) c.active = false;
}

void RecordingAudioBackend::Pause(int channel) {
    calls_.push_back({AudioCall::Kind::Pause, channel, {}, false, 0});
}

void RecordingAudioBackend::Resume(int channel) {
    calls_.push_back({AudioCall::Kind::Resume, channel, {}, false, 0});
}

void RecordingAudioBackend::SetVolume(int channel, float volume) {
    calls_.push_back({AudioCall::Kind::Volume, channel, {}, false, volume});
}

void RecordingAudioBackend::SetMasterVolume(float volume) {
    master_ = volume;
    // Channel 0 stands for no channel, as this call concerns them all.
    calls_.push_back({AudioCall::Kind::MasterVolume, 0, {}, false, volume});
}

std::vector<AudioCall> RecordingAudioBackend::CallsOf(AudioCall::Kind kind) const {
    std::vector<AudioCall> out;
    for (const auto& c : calls_)
        if (c.kind == kind) out.push_back(c);
    return out;
}

std::vector<int> RecordingAudioBackend::ActiveChannels() const {
    std::vector<int> out;
    for (const auto& c : channels_)
        if (c.active) out.push_back(c.id);
    return out;
}

bool RecordingAudioBackend::IsActive(int channel) const {
    // The first match decides, which relies on each play having its own id.
    for (const auto& c : channels_)
        if (c.id == channel) return c.active;
    return false;
}

std::string RecordingAudioBackend::ClipOf(int channel) const {
    for (const auto& c : channels_)
        if (c.id == channel) return c.clip;
    return {};
}

}  // namespace engine

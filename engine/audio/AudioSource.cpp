/*
 * Turns play, pause and volume calls into backend calls on numbered channels, and keeps its own
 * clock for each sound. A play takes a fresh channel from AudioSystem; Step, driven by
 * AudioSystem::Animate, adds real time and sends Stop once the clip's length is reached. A main
 * channel of 0 means the clip is not playing, and paused_ freezes clip and one-shots together.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning(std::string("Cannot ") + what + " on the disabled audio source of '" + GetName() + "'.");
    return false;
}

float AudioSource::Effective(float scale) const {
    return mute_ ? 0.0f : volume_ * scale;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Clips are compared by pointer, so a clip registered anew under the same name counts as
    // different. The new clip stays silent until Play.
    if (clip == clip_) return;
    StopMain();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN fails both comparisons of the clamp below and would pass through it, so it is caught
    // first.
    if (!std::isfinite(volume)) volume = 0;
    volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    if (volume == volume_) return;
    volume_ = volume;
    PushVolumes();
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    mute_ = mute;
    PushVolumes();
}

void AudioSource::PushVolumes() {
    AudioBackend& backend = AudioSystem::Backend();
    if (mainChannel_) backend.SetVolume(mainChannel_, Effective(1));
    for (const auto& s : oneShots_) backend.SetVolume(s.channel, Effective(s.scale));
}

void AudioSource::StartMain(float offset) {
    mainChannel_ = AudioSystem::NewChannel();
    // Remembers what the backend was told, since loop_ can change while the sound runs; Step
    // compares the two at the end of a pass.
    mainLoopSent_ = loop_;
    mainTime_ = offset;
    AudioSystem::Backend().Play(mainChannel_, *clip_, loop_, Effective(1));
}

void AudioSource::StopMain() {
    if (!mainChannel_) return;
    AudioSystem::Backend().Stop(mainChannel_);
    mainChannel_ = 0;
    mainTime_ = 0;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    // The old clip must go before the pause is lifted, so that only the one-shots are resumed.
    StopMain();
    if (paused_) {
        paused_ = false;
        for (const auto& s : oneShots_) AudioSystem::Backend().Resume(s.channel);
    }
    if (clip_) StartMain(0);
}

void AudioSource::Stop() {
    StopMain();
    for (const auto& s : oneShots_) AudioSystem::Backend().Stop(s.channel);
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_ || !IsPlaying()) return;
    paused_ = true;
    AudioBackend& backend = AudioSystem::Backend();
    if (mainChannel_) backend.Pause(mainChannel_);
    for (const auto& s : oneShots_) backend.Pause(s.channel);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioBackend& backend = AudioSystem::Backend();
    if (mainChannel_) backend.Resume(mainChannel_);
    for (const auto& s : oneShots_) backend.Resume(s.channel);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("PlayOneShot on the audio source of '" + GetName() + "' was given no clip.");
        return;
    }
    if (!CanPlay("play a one-shot")) return;
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
    const int channel = AudioSystem::NewChannel();
    oneShots_.push_back({channel, clip, 0, volumeScale});
    AudioSystem::Backend().Play(channel, *clip, false, Effective(volumeScale));
    // A one-shot begun on a paused source waits with the others until UnPause or Play.
    if (paused_) AudioSystem::Backend().Pause(channel);
}

bool AudioSource::IsPlaying() const {
    return !paused_ && (mainChannel_ != 0 || !oneShots_.empty());
}

void AudioSource::Step(float realDelta) {
    // Written as a negation so that a NaN delta is refused along with zero and negative ones.
    if (paused_ || !(realDelta > 0)) return;
    AudioBackend& backend = AudioSystem::Backend();
    if (mainChannel_) {
        mainTime_ += realDelta;
        const float length = clip_ ? clip_->GetLength() : 0.0f;
        if (mainTime_ >= length) {
            if (loop_ && length > 0) {
                // The remainder carries into the next pass: with a length of 2, a time of 1.9 and
                // a step of 0.3 give 2.2, so 0.2. A long step may skip whole passes.
                const float over = std::fmod(mainTime_, length);
                if (mainLoopSent_) {
                    // The backend loops by itself here, so only the clock wraps.
                    mainTime_ = over;
                } else {
                    // Looping was switched on during a single pass: go on with a looping play.
                    StopMain();
                    StartMain(over);
                }
            } else {
                // Also reached when looping was switched off during a looping play; this Stop is
                // what ends the backend's loop.
                StopMain();
            }
        }
    }
    for (size_t i = 0; i < oneShots_.size();) {
        OneShot& s = oneShots_[i];
        s.time += realDelta;
        if (s.time >= s.clip->GetLength()) {
            backend.Stop(s.channel);
            // The next one-shot moves into slot i, so i must not advance, and s may not be used
            // after this.
            oneShots_.erase(oneShots_.begin() + static_cast<long>(i));
            continue;
        }
        ++i;
    }
}

void AudioSource::OnEnable() {
    World::Current().GetSystem<AudioSystem>().Add(this);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine

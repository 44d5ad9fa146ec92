/*
 * Keeps a list of named clips and runs a clock through one of them. Play picks the clip and copies
 * its length and wrap mode, Step advances the clock and applies the wrap rule from those copies,
 * and Stop or Rewind sets it back to zero. The current clip is held as an index, because adding
 * clips can move the list in memory.
 */
#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void Animation::AddClip(AnimationClip clip) {
    for (auto& c : clips_) {
        if (c.name == clip.name) {
            c = std::move(clip);
            // A replaced clip keeps its index, so when it is the current one the copies that Step
            // uses must be renewed; the clock is left where it was.
            if (&c - clips_.data() == currentIndex_) {
                currentLength_ = c.length;
                currentWrap_ = c.wrapMode;
            }
            return;
        }
    }
    // Must come before the push, which moves the name out of clip.
    if (defaultClip_.empty()) defaultClip_ = clip.name;
    clips_.push_back(std::move(clip));
}

void Animation::AddClips(const std::vector<AnimationClip>& clips) {
    for (const auto& c : clips) AddClip(c);
}

bool Animation::Play() {
    if (defaultClip_.empty()) {
        Log::Warning("Animation on '" + GetName() + "' has no default clip to play.");
        return false;
    }
    return Play(defaultClip_);
}

bool Animation::NoClipNamed(std::string_view name) const {
    Log::Warning("Animation on '" + GetName() + std::string("' has no clip named '") + std::string(name) + "'.");
    return false;
}

bool Animation::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) return NoClipNamed(name);
    const int index = static_cast<int>(clip - clips_.data());
    // Clip names are unique: the same clip is the same name.
    if (playing_ && index == currentIndex_) return true;
    currentIndex_ = index;
    currentLength_ = clip->length;
    currentWrap_ = clip->wrapMode;
    time_ = 0;
    playing_ = true;
    return true;
}

// currentIndex_ stays, so CurrentClipName still answers, and a later Play of the same clip starts
// from zero.
void Animation::Stop() {
    playing_ = false;
    time_ = 0;
}

void Animation::Stop(std::string_view name) {
    if (CurrentClipName() == name) Stop();
}

const std::string& Animation::CurrentClipName() const {
    static const std::string none;
    return currentIndex_ >= 0 ? clips_[static_cast<size_t>(currentIndex_)].name : none;
}

void Animation::Rewind() {
    time_ = 0;
}

float Animation::GetNormalizedTime() const {
    const AnimationClip* clip = currentIndex_ >= 0 ? &clips_[static_cast<size_t>(currentIndex_)] : GetClip({});
    return clip ? time_ / clip->length : 0.0f;
}

WrapMode Animation::EffectiveWrap(WrapMode clipMode) const {
    WrapMode mode = wrapMode_ != WrapMode::Default ? wrapMode_ : clipMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

void Animation::Step(float dt) {
    if (!playing_) return;
    if (currentIndex_ < 0) {
        playing_ = false;
        return;
    }
    const float length = currentLength_;
    time_ += dt * speed_;
    switch (EffectiveWrap(currentWrap_)) {
        case WrapMode::Once:
        case WrapMode::Default:
            // Stop also zeroes the clock, so a finished clip reads time 0, not its length.
            if (time_ >= length) Stop();
            break;
        case WrapMode::Loop:
            // Keeps the overshoot: with length 0.5, a time of 0.6 becomes 0.1.
            if (time_ >= length) time_ = std::fmod(time_, length);
            break;
        case WrapMode::PingPong:
            // Kept within two passes; the sampled pose runs back in the second.
            if (time_ >= 2 * length) time_ = std::fmod(time_, 2 * length);
            break;
        case WrapMode::ClampForever:
            // The clip holds its end and still counts as playing, so Play with its name does not
            // restart it.
            if (time_ > length) time_ = length;
            break;
    }
}

void Animation::OnEnable() {
    World::Current().GetSystem<AnimationSystem>().Add(this);
    // A clip still playing from before goes on undisturbed, and the GetClip test avoids Play's
    // warning when the default names no clip.
    if (playAutomatically_ && !playing_ && !defaultClip_.empty() && GetClip(defaultClip_)) Play(defaultClip_);
}

}  // namespace engine

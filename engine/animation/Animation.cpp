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
            return;
        }
    }
    if (defaultClip_.empty()) defaultClip_ = clip.name;
    clips_.push_back(std::move(clip));
}

void Animation::AddClips(const std::vector<AnimationClip>& clips) {
    for (const auto& c : clips) AddClip(c);
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::Play() {
    if (defaultClip_.empty()) {
        Log::Warning("Animation on '" + GetName() + "' has no default clip to play.");
        return false;
    }
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view name) {
    if (!GetClip(name)) {
        Log::Warning("Animation on '" + GetName() + std::string("' has no clip named '") + std::string(name) +
                     "'.");
        return false;
    }
    if (playing_ && current_ == name) return true;
    current_ = std::string(name);
    currentIndex_ = static_cast<int>(GetClip(name) - clips_.data());
    time_ = 0;
    playing_ = true;
    return true;
}

void Animation::Stop() {
    playing_ = false;
    time_ = 0;
}

void Animation::Stop(std::string_view name) {
    if (current_ == name) Stop();
}

void Animation::Rewind() {
    time_ = 0;
}

float Animation::GetNormalizedTime() const {
    const AnimationClip* clip = GetClip(current_);
    return clip ? time_ / clip->length : 0.0f;
}

WrapMode Animation::EffectiveWrap(const AnimationClip& clip) const {
    WrapMode mode = wrapMode_ != WrapMode::Default ? wrapMode_ : clip.wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

void Animation::Step(float dt) {
    if (!playing_) return;
    const AnimationClip* clip = currentIndex_ >= 0 ? &clips_[currentIndex_] : nullptr;
    if (!clip) {
        playing_ = false;
        return;
    }
    time_ += dt * speed_;
    switch (EffectiveWrap(*clip)) {
        case WrapMode::Once:
        case WrapMode::Default:
            if (time_ >= clip->length) Stop();
            break;
        case WrapMode::Loop:
            if (time_ >= clip->length) time_ = std::fmod(time_, clip->length);
            break;
        case WrapMode::PingPong:
            // Kept within two passes; the sampled pose runs back in the second.
            if (time_ >= 2 * clip->length) time_ = std::fmod(time_, 2 * clip->length);
            break;
        case WrapMode::ClampForever:
            if (time_ > clip->length) time_ = clip->length;
            break;
    }
}

void Animation::OnEnable() {
    World::Current().GetSystem<AnimationSystem>().Add(this);
    if (playAutomatically_ && !playing_ && !defaultClip_.empty() && GetClip(defaultClip_)) Play(defaultClip_);
}

}  // namespace engine

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/ActiveComponentList.h"
#include "engine/core/Component.h"

namespace engine {

// Clip-based animation: named clips, one playing at a time, on game time.
class Animation : public Component {
  public:
    bool WantsFrameCallbacks() const override { return false; }

    // A clip of the same name is replaced.
    void AddClip(AnimationClip clip);
    void AddClips(const std::vector<AnimationClip>& clips);
    const AnimationClip* GetClip(std::string_view name) const {
        for (const auto& c : clips_)
            if (SameAnimationName(c.name, name)) return &c;
        return nullptr;
    }
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    // The clip that Play() and playing automatically use.
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    const std::string& GetDefaultClip() const { return defaultClip_; }
    // Plays the default clip whenever the component is switched on and nothing plays.
    void SetPlayAutomatically(bool play) { playAutomatically_ = play; }
    // Overrides the clips' own modes unless Default.
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    WrapMode GetWrapMode() const { return wrapMode_; }
    float GetSpeed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    // False (with a warning) when there is no such clip. Asking for the clip that already plays lets it
    // go on; another clip starts from its beginning.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && CurrentClipName() == name; }
    // The clip playing or last played; empty before the first.
    const std::string& CurrentClipName() const;
    float GetTime() const { return time_; }
    float GetNormalizedTime() const;

    void Step(float dt);
    void OnEnable() override;

  private:
    template <typename>
    friend class ActiveComponentList;

    WrapMode EffectiveWrap(WrapMode clipMode) const;
    // Warns and returns false; kept out of Play, which relays call for a whole crowd in every frame.
    [[gnu::cold, gnu::noinline]] bool NoClipNamed(std::string_view name) const;

    // What a step and Play read, together after the component's own flags.
    std::vector<AnimationClip> clips_;
    // The clip playing or last played in clips_ (clips are only added or replaced in place, so it stays
    // that clip), or -1.
    int currentIndex_ = -1;
    float time_ = 0;
    float speed_ = 1;
    // That clip's length and mode, kept here so that a step reads nothing else.
    float currentLength_ = 0;
    WrapMode currentWrap_ = WrapMode::Once;
    WrapMode wrapMode_ = WrapMode::Default;
    bool playing_ = false;
    bool playAutomatically_ = true;
    bool listed_ = false;
    std::string defaultClip_;
};

}  // namespace engine

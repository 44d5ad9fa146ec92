#pragma once

#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/runner/interfaces/ITransformator.h"

namespace Runner::Modifiables {

// A member's clip animation as its relay drives it: it remembers the clip last asked for and plays it
// again when the member is switched on again or its model is swapped.
class AnimationModifiable : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Animation> _defaultAnimation;

    engine::Animation* ActiveAnimation() const { return _activeAnimation.Get(); }
    const std::string& PlayingAnimationName() const { return _playingAnimationName; }

    void Initialize();
    // Inline: a relay plays one clip on every pooled member.
    void Play(const std::string& animationName) {
        _playingAnimationName = animationName;
        if (auto* animation = _activeAnimation.Get()) animation->Play(animationName);
    }
    void Transformator_Transformed(engine::GameObject* obj);

    bool WantsFrameCallbacks() const override { return false; }
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::Component> _transformator;
    int _transformedSubscription = 0;
    engine::Ref<engine::Animation> _activeAnimation;
    // Empty: nothing played yet.
    std::string _playingAnimationName;
};

}  // namespace Runner::Modifiables

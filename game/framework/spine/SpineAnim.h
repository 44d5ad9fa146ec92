#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"

namespace Brov::Runtime {

// One fluent way for the screens to play, queue and clear skeleton animations, change skins and tint,
// whether the skeleton is drawn in the scene or on a canvas. Animation and skin calls go to the scene
// skeleton while it exists, otherwise to the canvas one; the choice is made again at every call.
// A bad animation, skin or track, or no skeleton at all, is logged as a warning and changes nothing;
// the chain goes on.
class SpineAnim : public engine::Component {
  public:
    using Action = std::function<void()>;
    // Seconds of the mix into the empty animation when tracks are cleared.
    static constexpr float MixDuration = 0.333f;

    bool WantsFrameCallbacks() const override { return false; }

    // The template's wiring; either may be none.
    void SetReferences(engine::skeleton::SkeletonAnimation* skeletonAnimation,
                       engine::skeleton::SkeletonGraphic* skeletonUI);

    // The animation state of the chosen skeleton; null when there is none.
    engine::skeleton::AnimationState* GetAnimationState();

    // Replaces what plays on the track; `complete` runs at each completion of the new entry (an empty
    // one binds an action that does nothing).
    SpineAnim& SetSpineAnimation(const std::string& anim, bool loop, Action complete = {});
    SpineAnim& SetSpineAnimation(int track, const std::string& anim, bool loop, Action complete);
    SpineAnim& SetSpineAnimation(const std::string& anim, bool loop, Action start, Action complete);
    // Queues behind what plays on the track (a delay of 0 or less counts from the end of that entry).
    SpineAnim& AddSpineAnimation(const std::string& anim, bool loop, float delay);
    SpineAnim& AddSpineAnimation(int track, const std::string& anim, bool loop, float delay);
    // Mixes the track, or every track, into the empty animation over MixDuration.
    SpineAnim& ClearSpineAnimation(int track);
    SpineAnim& ClearAllSpineAnimation();
    // Selects the skin, resets the slots to the setup pose and applies the state, so the pose is
    // current at once.
    SpineAnim& SetSkin(const std::string& skinName);

    SpineAnim& SetPosition(engine::Vector3 position);
    SpineAnim& FlipX();
    SpineAnim& SetActive(bool active);

    engine::skeleton::Skeleton* GetSkeleton();
    const engine::Ref<engine::skeleton::SkeletonAnimation>& GetSkeletonAnimation() const {
        return _skeletonAnimation;
    }
    const engine::Ref<engine::skeleton::SkeletonGraphic>& GetSkeletonGraphic() const { return _skeletonUI; }

    // Canvas skeleton only. The first call gives the graphic a copy of its material, owned by this
    // wrapper; later calls re-tint that copy ("_Color") instead of making another.
    void SetColor(engine::Color color);
    // Canvas skeleton only: new data, the graphic rebuilt, then every track cleared.
    SpineAnim& SetSkeletonDataAsset(std::shared_ptr<engine::skeleton::SkeletonDataAsset> dataAsset);

  private:
    engine::skeleton::SkeletonRenderer* Chosen() const;
    // The state to act on, or null after a warning naming what could not be done.
    engine::skeleton::AnimationState* StateFor(const std::string& what);
    // An empty entry when the call cannot be served.
    engine::skeleton::TrackEntry SetEntry(int track, const std::string& anim, bool loop);
    void Warn(const std::string& message) const;

    engine::Ref<engine::skeleton::SkeletonAnimation> _skeletonAnimation;
    engine::Ref<engine::skeleton::SkeletonGraphic> _skeletonUI;
    std::shared_ptr<engine::Material> _ownMaterial;
};

}  // namespace Brov::Runtime

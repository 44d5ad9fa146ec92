#pragma once

#include <memory>

#include "engine/core/ActiveComponentList.h"
#include "engine/core/Component.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonDataAsset.h"

namespace engine::skeleton {

// What the skeleton components share: the data asset, the skeleton made from it and, unless an
// animator poses it, the animation state that poses it once a frame.
class SkeletonRenderer : public Component {
  public:
    bool WantsFrameCallbacks() const override { return false; }

    // Takes effect at the next Initialize.
    void SetSkeletonDataAsset(std::shared_ptr<SkeletonDataAsset> asset) { asset_ = std::move(asset); }
    const std::shared_ptr<SkeletonDataAsset>& GetSkeletonDataAsset() const { return asset_; }

    // Builds the skeleton (and state) from the asset; without overwrite only when not built yet. With
    // no asset or unreadable data the component is left without a skeleton.
    void Initialize(bool overwrite);
    // Drops the tracks and the pose, keeping the skeleton.
    void ClearState();
    bool IsValid() const { return skeleton_ != nullptr; }

    // Built on first use; null when there is no usable data.
    Skeleton* GetSkeleton();
    AnimationState* GetAnimationState();

    // Moves the state on and poses the skeleton; the skeleton system calls it.
    virtual void Step(float gameDelta, float realDelta);

    void Awake() override;
    void OnEnable() override;

  protected:
    // An animator-posed skeleton has no state of its own.
    virtual bool OwnsAnimationState() const { return true; }
    Skeleton* SkeletonIfBuilt() const { return skeleton_.get(); }

  private:
    template <typename>
    friend class engine::ActiveComponentList;

    std::shared_ptr<SkeletonDataAsset> asset_;
    std::unique_ptr<Skeleton> skeleton_;
    std::shared_ptr<AnimationState> state_;  // shared so an action may rebuild it during its own update
    bool listed_ = false;
};

}  // namespace engine::skeleton

/*
 * Builds the skeleton and its state together from one parsed data object, on waking or first use,
 * and then moves them on step by step.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/core/World.h"
#include "engine/skeleton/SkeletonSystem.h"

namespace engine::skeleton {

void SkeletonRenderer::Initialize(bool overwrite) {
    if (IsValid() && !overwrite) return;
    // Both go before the asset is looked at, so a rebuild that finds no data leaves nothing of the
    // old skeleton behind.
    skeleton_.reset();
    state_.reset();
    if (!asset_) return;
    auto data = asset_->GetSkeletonData();
    if (!data) return;
    skeleton_ = std::make_unique<Skeleton>(data);
    if (OwnsAnimationState()) state_ = std::make_shared<AnimationState>(data);
}

void SkeletonRenderer::ClearState() {
    if (state_) state_->ClearTracks();
    if (skeleton_) skeleton_->SetToSetupPose();
}

Skeleton* SkeletonRenderer::GetSkeleton() {
    Initialize(false);
    return skeleton_.get();
}

AnimationState* SkeletonRenderer::GetAnimationState() {
    Initialize(false);
    return state_.get();
}

void SkeletonRenderer::Step(float gameDelta, float realDelta) {
    if (!state_ || !skeleton_) return;
    // This copy keeps the state alive until Update returns, even when an action calls
    // Initialize(true).
    auto state = state_;
    state->Update(gameDelta);
    // An action run by the update may have rebuilt or dropped the skeleton and its state.
    if (state_ == state && skeleton_) state_->Apply(*skeleton_);
}

void SkeletonRenderer::Awake() {
    Initialize(false);
}

void SkeletonRenderer::OnEnable() {
    World::Current().GetSystem<SkeletonSystem>().Add(this);
}

}  // namespace engine::skeleton

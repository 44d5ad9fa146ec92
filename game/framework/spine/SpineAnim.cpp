/*
 * Drives a skeleton through one chainable interface, whether it sits in the scene or on a canvas.
 * Playing, queueing and clearing first ask StateFor for the animation state of the skeleton picked
 * by Chosen, then check the track and the animation name where they take one, and only then touch
 * the state. A refused call logs a warning and still returns the wrapper. Tinting and swapping
 * skeleton data go straight to the canvas skeleton, and the tint keeps a material of its own
 * between calls.
 */
#include "game/framework/spine/SpineAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Brov::Runtime {

using engine::skeleton::AnimationState;
using engine::skeleton::SkeletonRenderer;
using engine::skeleton::TrackEntry;

namespace {
// Stands in for an empty callback when an entry's events are bound.
void DoNothing() {}
}  // namespace

void SpineAnim::SetReferences(engine::skeleton::SkeletonAnimation* skeletonAnimation,
                              engine::skeleton::SkeletonGraphic* skeletonUI) {
    _skeletonAnimation = skeletonAnimation;
    _skeletonUI = skeletonUI;
}

void SpineAnim::Warn(const std::string& message) const {
    engine::Log::Warning("SpineAnim on '" + GetName() + "': " + message);
}

// A destroyed scene skeleton tests false here, so the canvas one takes over at the next call
// without new wiring.
SkeletonRenderer* SpineAnim::Chosen() const {
    if (_skeletonAnimation) return _skeletonAnimation.Get();
    if (_skeletonUI) return _skeletonUI.Get();
    return nullptr;
}

// Unlike StateFor this stays silent, so a caller can probe for a state without filling the log.
AnimationState* SpineAnim::GetAnimationState() {
    SkeletonRenderer* r = Chosen();
    return r ? r->GetAnimationState() : nullptr;
}

// The argument is a verb phrase that ends the warning: with play "run" the log reads no skeleton
// to play "run". A missing skeleton and a skeleton without data are reported apart.
AnimationState* SpineAnim::StateFor(const std::string& what) {
    SkeletonRenderer* r = Chosen();
    if (!r) {
        Warn("no skeleton to " + what + ".");
        return nullptr;
    }
    AnimationState* state = r->GetAnimationState();
    if (!state) Warn("the skeleton has no data to " + what + ".");
    return state;
}

TrackEntry SpineAnim::SetEntry(int track, const std::string& anim, bool loop) {
    AnimationState* state = StateFor("play \"" + anim + "\"");
    if (!state) return {};
    // The track is checked before the name, so a call with both wrong logs just the track.
    if (track < 0) {
        Warn(std::string("track ") + std::to_string(track) + " does not exist; \"" + anim +
             "\" is not played.");
        return {};
    }
    // Looking the name up first keeps an unknown animation from reaching the state, so what plays
    // now goes on.
    if (!state->GetData()->FindAnimation(anim)) {
        Warn("the skeleton has no animation \"" + anim + "\".");
        return {};
    }
    return state->SetAnimation(track, anim, loop);
}

SpineAnim& SpineAnim::SetSpineAnimation(const std::string& anim, bool loop, Action complete) {
    return SetSpineAnimation(0, anim, loop, std::move(complete));
}

SpineAnim& SpineAnim::SetSpineAnimation(int track, const std::string& anim, bool loop, Action complete) {
    TrackEntry entry = SetEntry(track, anim, loop);
    // The callback belongs to this entry, not to the track, so it has to be bound again with each
    // new animation.
    entry.OnComplete(complete ? std::move(complete) : Action(DoNothing));
    return *this;
}

// Works on track 0; the overload that takes a track number has no start callback.
SpineAnim& SpineAnim::SetSpineAnimation(const std::string& anim, bool loop, Action start, Action complete) {
    TrackEntry entry = SetEntry(0, anim, loop);
    entry.OnStart(start ? std::move(start) : Action(DoNothing));
    entry.OnComplete(complete ? std::move(complete) : Action(DoNothing));
    return *this;
}

SpineAnim& SpineAnim::AddSpineAnimation(const std::string& anim, bool loop, float delay) {
    return AddSpineAnimation(0, anim, loop, delay);
}

// Makes the same checks as SetEntry but returns no entry, so a queued animation gets no callbacks
// here.
SpineAnim& SpineAnim::AddSpineAnimation(int track, const std::string& anim, bool loop, float delay) {
    AnimationState* state = StateFor("queue \"" + anim + "\"");
    if (!state) return *this;
    if (track < 0) {
        Warn(std::string("track ") + std::to_string(track) + " does not exist; \"" + anim +
             "\" is not queued.");
        return *this;
    }
    if (!state->GetData()->FindAnimation(anim)) {
        Warn("the skeleton has no animation \"" + anim + "\".");
        return *this;
    }
    state->AddAnimation(track, anim, loop, delay);
    return *this;
}

SpineAnim& SpineAnim::ClearSpineAnimation(int track) {
    AnimationState* state = StateFor(std::string("clear track ") + std::to_string(track));
    if (!state) return *this;
    if (track < 0) {
        Warn(std::string("track ") + std::to_string(track) + " does not exist and is not cleared.");
        return *this;
    }
    // The track is faded out by mixing instead of being cut, so the pose does not jump.
    state->SetEmptyAnimation(track, MixDuration);
    return *this;
}

SpineAnim& SpineAnim::ClearAllSpineAnimation() {
    // No track check is needed because this acts on the whole state; a missing state was already
    // reported by StateFor.
    if (AnimationState* state = StateFor("clear")) state->SetEmptyAnimations(MixDuration);
    return *this;
}

SpineAnim& SpineAnim::SetSkin(const std::string& skinName) {
    SkeletonRenderer* r = Chosen();
    engine::skeleton::Skeleton* skeleton = r ? r->GetSkeleton() : nullptr;
    if (!skeleton) {
        Warn("no skeleton to put the skin \"" + skinName + "\" on.");
        return *this;
    }
    // An unknown name is turned away before anything changes, so the current skin and pose stay.
    if (!skeleton->GetData()->FindSkin(skinName)) {
        Warn("the skeleton has no skin \"" + skinName + "\".");
        return *this;
    }
    skeleton->SetSkin(skinName);
    // The reset must come after the skin change and before Apply: it clears slots left from the
    // old skin, and Apply then puts the running animations back on top.
    skeleton->SetSlotsToSetupPose();
    if (AnimationState* state = r->GetAnimationState()) state->Apply(*skeleton);
    return *this;
}

SpineAnim& SpineAnim::SetPosition(engine::Vector3 position) {
    GetTransform()->SetPosition(position);
    return *this;
}

SpineAnim& SpineAnim::FlipX() {
    // Negates the sign and keeps the size: an x scale of 1.5 becomes -1.5, and a second call
    // restores it.
    engine::Vector3 s = GetTransform()->GetLocalScale();
    s.x = -s.x;
    GetTransform()->SetLocalScale(s);
    return *this;
}

// Switches the whole game object, not just this component.
SpineAnim& SpineAnim::SetActive(bool active) {
    GetGameObject()->SetActive(active);
    return *this;
}

engine::skeleton::Skeleton* SpineAnim::GetSkeleton() {
    SkeletonRenderer* r = Chosen();
    return r ? r->GetSkeleton() : nullptr;
}

void SpineAnim::SetColor(engine::Color color) {
    engine::skeleton::SkeletonGraphic* graphic = _skeletonUI.Get();
    if (!graphic) {
        Warn("no canvas skeleton to tint.");
        return;
    }
    const std::shared_ptr<engine::Material>& current = graphic->GetMaterial();
    // A graphic given another material since the last tint no longer matches the copy, so a new
    // copy is made from that material. With no material at all, a blank one is used.
    if (!_ownMaterial || current != _ownMaterial) {
        // Copy once; the shared material of other graphics stays as it is.
        _ownMaterial = current ? current->Clone() : std::make_shared<engine::Material>();
        graphic->SetMaterial(_ownMaterial);
    }
    _ownMaterial->SetColor("_Color", color);
}

SpineAnim& SpineAnim::SetSkeletonDataAsset(std::shared_ptr<engine::skeleton::SkeletonDataAsset> dataAsset) {
    engine::skeleton::SkeletonGraphic* graphic = _skeletonUI.Get();
    // A missing canvas skeleton is passed over without a warning here, unlike in SetColor.
    if (!graphic) return *this;
    graphic->SetSkeletonDataAsset(std::move(dataAsset));
    // The rebuild comes after the new data is set, so that it is built from that data.
    graphic->Initialize(true);
    ClearAllSpineAnimation();
    return *this;
}

}  // namespace Brov::Runtime

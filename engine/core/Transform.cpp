/*
 * Stores local placements in a tree and composes world placements on demand, caching them per
 * transform. A change of placement or parent takes a new stamp from one shared counter; a getter
 * walks up to the root and recomposes only caches older than a stamp on the way. World setters go
 * the other way, turning the given value into a local one through the parent. SetParent and
 * DetachFromParent keep both sides of a parent link in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
uint32_t Bits(float f) {
    uint32_t u;
    // Copied bytewise, since reading a float through an integer pointer is undefined.
    std::memcpy(&u, &f, sizeof u);
    return u;
}
bool Finite(float f) {
    // An exponent of all ones marks infinity or NaN.
    return (Bits(f) & 0x7f800000u) != 0x7f800000u;
}
}  // namespace

const Transform::CachedPose& Transform::WorldCache() const {
    // The parent's pose and the stamp it holds changes to: a cached parent's own stamp, or for the
    // root one past its version (its pose is its local placement). The root's pose is put together
    // only when this cache is out of date.
    const Transform* parent = parent_;
    if (parent->parent_) {
        // Must come before the comparison, because this call may recompose the parent and raise
        // its poseStamp_.
        const CachedPose& above = parent->WorldCache();
        if (poseStamp_ > version_ && poseStamp_ >= parent->poseStamp_) return pose_;
        Compose(above);
        return pose_;
    }
    if (poseStamp_ > version_ && poseStamp_ >= parent->version_ + 1) return pose_;
    CachedPose rootPose;
    rootPose.rotation = parent->localRotation_;
    rootPose.scale = parent->localScale_;
    rootPose.position = parent->localPosition_;
    rootPose.posePosition = parent->localPosition_;
    Compose(rootPose);
    return pose_;
}

void Transform::Compose(const CachedPose& above) const {
    const Vector3 scaled = Vector3::Scale(above.scale, localPosition_);
    const Quaternion& r = above.rotation;
    // x, y and z all zeros of either sign.
    const bool unturned = ((Bits(r.x) | Bits(r.y) | Bits(r.z)) & 0x7fffffffu) == 0;
    // Turning finite values by no turn adds only zeros, so r * scaled + 0 is scaled + 0 bit for bit.
    if (unturned && Finite(r.w) && Finite(scaled.x) && Finite(scaled.y) && Finite(scaled.z))
        pose_.position = above.position + (scaled + Vector3{});
    else
        pose_.position = above.position + (r * scaled + Vector3{});
    // Leaves out the added zeros: -0 + 0 is +0, so the two positions can differ in the sign of a
    // zero.
    pose_.posePosition = above.posePosition + (unturned ? scaled : r * scaled);
    // A move alone skips the product and the normalizing. A new parent needs no clearing of the
    // flag, since its rotation is compared too, byte by byte so that even a zero's sign counts.
    if (!rotationComposed_ || std::memcmp(&composedAbove_, &above.rotation, sizeof(Quaternion)) != 0) {
        pose_.rotation = (above.rotation * localRotation_).Normalized();
        composedAbove_ = above.rotation;
        rotationComposed_ = true;
    }
    pose_.scale = Vector3::Scale(above.scale, localScale_);
    // One past the newest stamp: with latestVersion_ at 7 this is 8, and the next change takes 8
    // itself, which fails the poseStamp_ > version_ test.
    poseStamp_ = latestVersion_ + 1;
}

Vector3 Transform::GetPosition() const {
    return parent_ ? WorldCache().position : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    // Under an unturned parent at x 10 with scale 2, world x 16 is stored as (16 - 10) / 2 = 3. On
    // an axis where the parent's scale is nearly 0 the local value becomes 0.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

Quaternion Transform::GetRotation() const {
    return parent_ ? WorldCache().rotation : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    localRotation_ = parent_ ? (parent_->GetRotation().Inverse() * q).Normalized() : q.Normalized();
    // Compose compares only the parent's rotation, so without this it would keep the product made
    // with the old local one.
    rotationComposed_ = false;
    ++rotationStamp_;
    Touch();
}

Vector3 Transform::GetLossyScale() const {
    return parent_ ? WorldCache().scale : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    if (!parent_) return localPosition_ + (localRotation_ * Vector3::Scale(localScale_, local) + Vector3{});
    const CachedPose& pose = WorldCache();
    return pose.position + (pose.rotation * Vector3::Scale(pose.scale, local) + Vector3{});
}

Transform::InversePlacement Transform::GetInversePlacement() const {
    if (!parent_) return {localPosition_, localRotation_.Inverse(), localScale_};
    const CachedPose& pose = WorldCache();
    return {pose.position, pose.rotation.Inverse(), pose.scale};
}

void Transform::LookAt(Vector3 worldPoint, Vector3 up) {
    Vector3 dir = worldPoint - GetPosition();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // Read before detaching, as these getters answer through the current parent.
    Vector3 pos = GetPosition();
    Quaternion rot = GetRotation();
    Vector3 scale = GetLossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        GetGameObject()->SetSceneRecursive(parent->GetGameObject()->SceneId());
    }
    if (worldPositionStays) {
        SetPosition(pos);
        SetRotation(rot);
        if (parent) {
            Vector3 ps = parent->GetLossyScale();
            // A world scale of 6 under a parent scale of 2 is stored as 3.
            localScale_ = InversePlacement::Unscale(scale, ps);
        } else {
            localScale_ = scale;
        }
    }
    // Needed even when the local values stay, since the new parent alone changes the world
    // placement; it also covers localScale_, written directly above.
    Touch();
    ++hierarchyStamp_;
    GetGameObject()->RefreshHierarchyActive();
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Touch();
    ++hierarchyStamp_;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    AssertRegistered(children_[static_cast<size_t>(index)]);
    return children_[static_cast<size_t>(index)];
}

// For "a/b" the head is "a" and each child of that name is searched for "b". Names may repeat: if
// the first "a" has no "b", the next one is tried.
Transform* Transform::Find(const std::string& name) const {
    auto slash = name.find('/');
    std::string head = name.substr(0, slash);
    for (Transform* child : children_) {
        if (child->GetGameObject()->GetName() != head) continue;
        if (slash == std::string::npos) return child;
        if (Transform* found = child->Find(name.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform* Transform::GetRoot() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

// The order of siblings doesn't affect placement, so no stamp is renewed. A root has no siblings
// here and is left alone.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal: among 4 siblings 3 remain, so index 9 becomes 3, the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

}  // namespace engine

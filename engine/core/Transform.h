#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Position, rotation and scale relative to the parent, and the parent/child tree.
class Transform : public Component {
public:
    Transform() = default;
    bool WantsFrameCallbacks() const override { return false; }

    Vector3 GetLocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Touch();
    }
    Quaternion GetLocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) {
        localRotation_ = q.Normalized();
        rotationComposed_ = false;
        ++rotationStamp_;
        Touch();
    }
    Vector3 GetLocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Touch();
    }
    Vector3 GetLocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) {
        localRotation_ = Quaternion::Euler(e);
        rotationComposed_ = false;
        ++rotationStamp_;
        Touch();
    }

    Vector3 GetPosition() const;
    void SetPosition(Vector3 p);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion q);
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 GetLossyScale() const;

    Vector3 Forward() const { return GetRotation() * Vector3::Forward(); }
    Vector3 Right() const { return GetRotation() * Vector3::Right(); }
    Vector3 Up() const { return GetRotation() * Vector3::Up(); }

    // This transform's placement turned around, read once: where world points lie in its space, as
    // InverseTransformPoint finds them, for as long as this transform and those above it stay put.
    struct InversePlacement {
        Vector3 position;    // GetPosition()
        Quaternion inverse;  // GetRotation().Inverse()
        Vector3 scale;       // GetLossyScale()

        Vector3 ToLocal(Vector3 world) const { return Unscale(inverse * (world - position), scale); }
        // Divided by scale axis by axis; 0 on an axis whose scale is (nearly) 0.
        static Vector3 Unscale(Vector3 v, Vector3 scale) {
            return {Divide(v.x, scale.x), Divide(v.y, scale.y), Divide(v.z, scale.z)};
        }

    private:
        static float Divide(float v, float s) { return std::fabs(s) < 1e-12f ? 0.0f : v / s; }
    };

    Vector3 TransformPoint(Vector3 local) const;
    InversePlacement GetInversePlacement() const;
    Vector3 InverseTransformPoint(Vector3 world) const { return GetInversePlacement().ToLocal(world); }
    Vector3 TransformDirection(Vector3 local) const { return GetRotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return GetRotation().Inverse() * world; }

    void Translate(Vector3 delta) { SetPosition(GetPosition() + delta); }
    void LookAt(Vector3 worldPoint, Vector3 up = Vector3::Up());

    Transform* GetParent() const { return parent_; }
    // Keeps the world placement unless worldPositionStays is false (then the local values stay).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children_; }
    Transform* Find(const std::string& name) const;  // direct children; "a/b" walks down
    Transform* GetRoot();
    bool IsChildOf(const Transform* ancestor) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Stamps from one ever-growing counter: a transform's stamp is renewed by every change of its
    // local placement or parent, so a cache of a world placement (a collider's shape) is still good
    // while no stamp on its parent chain is newer than the cache. HierarchyStamp moves on every
    // parent change anywhere.
    uint64_t Version() const { return version_; }
    static uint64_t LatestVersion() { return latestVersion_; }
    static uint64_t HierarchyStamp() { return hierarchyStamp_; }
    // Moves on every setting of a local rotation anywhere.
    static uint64_t RotationStamp() { return rotationStamp_; }

private:
    friend class GameObject;
    friend class World;
    friend struct WorldPose;
    // The world placement composed from the root down, kept until a stamp on the parent chain is
    // newer: a crowd's shared parents are composed once, not once per child and per getter. Both
    // ways of composing the position are kept, each bit for bit what its uncached walk gives.
    struct CachedPose {
        Quaternion rotation;     // GetRotation()
        Vector3 scale{1, 1, 1};  // GetLossyScale()
        Vector3 position;        // GetPosition(): through the parents' TransformPoint
        Vector3 posePosition;    // WorldPose::Of(this).position
    };
    // Only for a transform with a parent.
    const CachedPose& WorldCache() const;
    // Composes the cache from the parent's world pose.
    void Compose(const CachedPose& above) const;
    void DetachFromParent();
    void Touch() { version_ = ++latestVersion_; }

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    uint64_t version_ = 0;
    // The cache holds every change stamped below this; 0 until it is first composed.
    mutable uint64_t poseStamp_ = 0;
    mutable CachedPose pose_;
    // The parent's world rotation the cached rotation was composed from: a crowd's members move but
    // seldom turn, so the product is kept while neither side of it changes.
    mutable Quaternion composedAbove_;
    mutable bool rotationComposed_ = false;  // cleared when the local rotation is set
    std::vector<Transform*> children_;
    inline static uint64_t latestVersion_ = 0;
    inline static uint64_t hierarchyStamp_ = 0;
    inline static uint64_t rotationStamp_ = 0;
};

}  // namespace engine

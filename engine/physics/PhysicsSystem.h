#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldPose.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BroadPhase.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Collider;
class Rigidbody;

// The world's physics, run once per fixed step (engine/README.md, "Physics"): moves dynamic bodies,
// pushes solid bodies apart, then finds trigger contacts and sends OnTriggerEnter/Stay/Exit.
// Queries (ray casts, overlaps) see colliders where their transforms stand at the time of the call.
// Reach it through the Physics facade; settings belong to the world and start over with it.
class PhysicsSystem : public EngineSystem {
public:
    // Most a body is moved by pushes in one step: a crowd squeezed together comes apart over a few
    // steps instead of flying apart in one.
    static constexpr float kMaxCorrectionPerStep = 0.1f;
    // Overlap left alone between solid bodies, so resting bodies do not jitter.
    static constexpr float kSolidSlop = 0.002f;
    // Solid shapes this close already count as in contact, so bodies stop where they meet.
    static constexpr float kSpeculativeMargin = 0.05f;
    static constexpr int kVelocityIterations = 6;
    static constexpr int kPositionIterations = 3;
    static constexpr float kWarmStart = 0.95f;
    // A character controller counts a collider this close as touched.
    static constexpr float kContactOffset = 0.001f;

    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    SystemSlot Slot() const override { return SystemSlot::Physics; }
    void FixedStep(float dt) override;

    Vector3 GetGravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);
    // Layers that ignore each other neither block nor touch (triggers included).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;
    bool GetQueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }

    bool Raycast(const Ray& ray, RaycastHit* hit, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers);
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                       QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);

    CollisionFlags MoveController(CharacterController& controller, Vector3 motion);

    // Colliders and bodies enter and leave here as they are enabled and disabled.
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Add(Rigidbody* body);
    void Remove(Rigidbody* body);

    size_t ColliderCount() const { return colliders_.size(); }
    size_t RigidbodyCount() const { return bodies_.size(); }
    // Trigger pairs in contact after the last step.
    size_t TriggerContactCount() const { return contacts_.size(); }
    // Solid pairs in (or about to be in) contact in the last step, and box pairs the broad phase gave.
    size_t SolidContactCount() const { return solidCount_; }
    size_t CandidatePairCount() const { return pairs_.size(); }

private:
    struct Entry {
        Collider* collider = nullptr;
        const WorldShape* shape = nullptr;  // the collider's own cached shape
        const void* owner = nullptr;
        uint64_t serial = 0;
        int body = -1;  // index into bodies_, -1 without one
        int layer = 0;
        bool trigger = false;
        bool dynamic = false;
        // What the contacts need of the body: its slot in the motion arrays (the still slot when the
        // step does not move it), how easily it gives way, and the axes it may move along.
        int slot = 0;
        float weight = 0;
        Vector3 free;
    };
    // The shape's values the narrow phase reads first, side by side: its world box and, for a capsule
    // standing upright (a crowd member), its axis and height span.
    struct NarrowShape {
        Vector3 min;
        Vector3 max;
        float x, z, lo, hi, radius;
        bool upright;
    };
    struct BodyState {
        bool dynamic = false;
        float invMass = 0;
        Vector3 free{1, 1, 1};  // 0 on the axes the body is held on
        Vector3 start;
    };
    // Sides that do not move (static, kinematic, controller) use the last slot of the motion
    // arrays, which stays zero.
    struct SolidContact {
        int bodyA;
        int bodyB;
        Vector3 normal;  // the way b leaves a
        Vector3 pushA;   // normal as it moves a and b: held axes and mass applied
        Vector3 pushB;
        float depth;  // negative: the gap between them
        float invTotal;
        float allowed;  // closing speed the gap leaves room for
        float impulse;
        uint64_t key;
    };
    // Four floats the compiler handles as one register (x, y, z and a zero): the solver's passes work
    // on these, each lane doing the same float operations as the scalar vector code.
    using Lanes = float __attribute__((vector_size(16)));
    struct SolverRow {
        Lanes normal;
        Lanes pushA;
        Lanes pushB;
        float depth;
        float invTotal;
        float allowed;
        float impulse;
        int bodyA;
        int bodyB;
    };
    struct Contact {
        uint64_t first;
        uint64_t second;
        Ref<Collider> a;
        Ref<Collider> b;
    };
    struct QueryBox {
        Vector3 min;
        Vector3 max;
        Collider* collider;
    };
    struct Touch {
        uint64_t first;
        uint64_t second;
        Collider* a;
        Collider* b;
    };

    bool InQuery(const Collider* c, int layerMask, QueryTriggerInteraction triggers) const;
    void SyncShapes();
    void PrepareBodies(float dt);
    void BuildEntries(float dt);
    void FindSolidContacts();
    void OrderRows();
    float LastImpulse(uint64_t key) const;
    void KeepImpulses();
    void SolveVelocities(float dt);
    void MoveBodies(float dt);
    void UpdateTriggers();

    Vector3 gravity_{0, -9.81f, 0};
    std::array<uint32_t, 32> ignoredLayers_{};
    bool queriesHitTriggers_ = true;

    std::vector<Collider*> colliders_;
    // World boxes of the colliders as of the last sync, for queries.
    std::vector<QueryBox> queryBoxes_;
    std::vector<Rigidbody*> bodies_;
    uint64_t nextSerial_ = 1;
    uint64_t syncedVersion_ = std::numeric_limits<uint64_t>::max();
    uint64_t syncedChange_ = std::numeric_limits<uint64_t>::max();

    // Working sets of one step, kept to reuse their memory.
    BroadPhase broadPhase_;
    std::vector<Entry> entries_;
    std::vector<NarrowShape> narrow_;
    std::vector<Bounds> boxes_;
    std::vector<uint8_t> flags_;
    std::vector<int> ranks_;
    std::vector<std::pair<int, int>> pairs_;
    std::vector<std::pair<int, int>> solidPairs_;
    std::vector<std::pair<int, int>> triggerPairs_;
    std::vector<BodyState> bodyStates_;
    std::vector<WorldPose> bodyPoses_;
    std::vector<Vector3> velocities_;
    std::vector<Vector3> moves_;
    std::vector<Vector3> shifts_;
    // The first solidCount_ are this step's; the rest is room kept for the next.
    std::vector<SolidContact> solidContacts_;
    size_t solidCount_ = 0;
    std::vector<SolverRow> rows_;
    // Where each solid contact's row stands and which contact each row holds, and the scratch for
    // placing them.
    std::vector<int> rowOf_;
    std::vector<int> contactAt_;
    std::vector<int> bodyDepth_;
    std::vector<uint64_t> bodyColors_;
    std::vector<int> depthCount_;
    std::vector<Lanes> laneVelocities_;
    std::vector<Lanes> laneMoves_;
    std::vector<Lanes> laneShifts_;
    // Last step's contact pushes by pair key, to start the next step from: a table (open
    // addressing, key 0 free) of the pairs that pushed.
    std::vector<uint64_t> lastKeys_ = std::vector<uint64_t>(16, 0);
    std::vector<float> lastPushes_ = std::vector<float>(16, 0.0f);
    int lastTableBits_ = 4;
    std::vector<Touch> touches_;
    std::vector<Contact> contacts_;
    std::vector<Contact> previousContacts_;
    std::vector<Contact> exits_;
    std::vector<Contact> stays_;
    std::vector<Touch> enters_;
};

}  // namespace engine

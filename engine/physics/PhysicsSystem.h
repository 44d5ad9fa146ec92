#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>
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

    // A body's speed or motion across the ground, for the passes of steps in which no row pushes along y.
    struct FlatPair {
        float x, z;
    };

private:
    struct Entry {
        Collider* collider = nullptr;
        const WorldShape* shape = nullptr;  // the collider's own cached shape
        uint64_t serial = 0;
        int body = -1;  // index into bodies_, -1 without one
        bool trigger = false;
        bool dynamic = false;
    };
    // What the pair tests read of an entry, side by side in one cache line: who owns it, its layer
    // and kind, for a capsule standing upright (a crowd member) its axis and height span, and what
    // the contacts need of the body: its slot in the motion arrays (the still slot when the step
    // does not move it), how easily it gives way, and the axes it may move along.
    struct alignas(64) NarrowShape {
        float x, z, lo, hi, radius;
        float weight;
        Vector3 free;
        int slot;
        int layer;
        uint8_t upright, trigger, dynamic;
        uint64_t serial;
        const void* owner;
    };
    // A solid pair in (or about to be in) contact: the way b leaves a and how deep (margin included).
    struct Hit {
        Vector3 normal;
        float depth;
        int a;
        int b;
    };
    static_assert(sizeof(Vector3) == 12 && sizeof(Hit) == 24 && std::is_trivially_copyable_v<Hit>,
                  "Hit is written as four floats and two ints");
    struct BodyState {
        bool dynamic = false;
        float invMass = 0;
        Vector3 free{1, 1, 1};  // 0 on the axes the body is held on
        Vector3 start;
    };
    // Sides that do not move (static, kinematic, controller) use the slot after the bodies' in the
    // motion arrays, which stays zero; the slot after that is the spare one of the padding rows.
    // Four floats the compiler handles as one register: the solver's passes work on these, each lane
    // doing the same float operations as the scalar vector code.
    using Lanes = float __attribute__((vector_size(16)));
    // Four solver rows that share no moving body, lane by lane, so they are solved together.
    // Padding rows are zero, on the spare slot.
    struct SolverQuad {
        Lanes normalX, normalY, normalZ;
        Lanes pushAX, pushAY, pushAZ;
        Lanes pushBX, pushBY, pushBZ;
        Lanes depth;
        Lanes invTotal;
        Lanes allowed;
        Lanes impulse;
        // The two sides' slots in the motion arrays, in bytes of a FlatPair array.
        int slotA[4];
        int slotB[4];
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
    bool GeneralHit(int i, int j, Hit& hit) const;
    static float Give(const NarrowShape& a, const NarrowShape& b, Vector3 normal, Vector3& pushA,
                      Vector3& pushB);
    static bool Gives(const NarrowShape& a, const NarrowShape& b, Vector3 normal);
    void BuildRows(float dt);
    void KeepImpulses();
    void SolveVelocities(float dt);
    template <typename Motion>
    void VelocityPasses(Motion* v);
    template <typename Motion>
    bool PositionPass(const Motion* move, Motion* shift);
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
    std::vector<std::pair<int, int>> triggerPairs_;
    std::vector<BodyState> bodyStates_;
    std::vector<WorldPose> bodyPoses_;
    std::vector<Vector3> velocities_;
    std::vector<Vector3> moves_;
    std::vector<Vector3> shifts_;
    // This step's solid contacts in the order found.
    std::vector<Hit> hits_;
    size_t solidCount_ = 0;
    // The contacts' solver rows in their final layout, four to a quad.
    std::vector<SolverQuad> quads_;
    // What a quad reads of one contact, in one cache line, so four of them are turned into a quad's
    // lanes without reading the hits and shapes again: the hit's normal and depth, each side's
    // weight and free axes, the sides' slots (in bytes of a FlatPair array), last step's push, and
    // whether it is the padding row (all bits set; it is the last one, after the contacts).
    struct alignas(64) RowSource {
        float row[4];
        float giveA[4];
        float giveB[4];
        int slotA, slotB;
        float warm;
        int padding;
    };
    // Scratch for laying the rows out: each contact's depth in its chain, the chain depth reached
    // by each body, the rows at each depth and the contact each row holds.
    std::vector<int> hitDepth_;
    std::vector<int> bodyDepth_;
    std::vector<int> depthCount_;
    std::vector<int> hitAt_;
    std::vector<RowSource> rowSources_;
    std::vector<Lanes> laneVelocities_;
    std::vector<Lanes> laneMoves_;
    std::vector<Lanes> laneShifts_;
    // The same in the flat form, and whether this step's rows allow it (none pushes along y).
    std::vector<FlatPair> flatVelocities_;
    std::vector<FlatPair> flatMoves_;
    std::vector<FlatPair> flatShifts_;
    bool flatRows_ = false;
    // Last step's contact pushes by pair key, to start the next step from: a table of the pairs
    // that pushed, four to a cache line (key 0 free), half full on average; the pushes as their
    // float bits, so a look-up picks one with integer masks.
    struct alignas(64) PushBucket {
        uint64_t keys[4];
        uint32_t pushes[4];
    };
    // Last step's push for the pair, or 0, from a table of 2^bits lines.
    static float LastImpulse(const PushBucket* table, int bits, uint64_t key);
    std::vector<PushBucket> lastPushes_ = std::vector<PushBucket>(1);
    std::vector<uint8_t> bucketFill_;
    int lastTableBits_ = 0;
    // More scratch for the rows: by contact in the order found, its pair key (0 for the padding
    // row); the contact each lane of the quads holds; and this step's pushes above zero with their
    // keys, while their table is made.
    std::vector<uint64_t> hitKeys_;
    std::vector<int> laneHit_;
    std::vector<std::pair<uint64_t, float>> kept_;
    // What the four-pair circle test reads of an entry, as three rows of four: where an upright
    // capsule stands, how easily its body gives way across (free axes times weight), a hash of its
    // owner (equal hashes are left to the one-pair code) over a bit for whether it gives way at all,
    // and its layer as a bit with the layers it collides with (both 0, and the height span empty,
    // when the entry is not an upright solid on a valid layer with a finite weight and free axes of
    // 0 or 1).
    struct alignas(16) CircleEntry {
        float x, z, lo, hi;
        float radius, gx, gz;
        uint32_t owner;
        uint32_t layerBit;
        uint32_t collides;
    };
    static_assert(sizeof(CircleEntry) == 48);
    std::vector<CircleEntry> circles_;
    // Whether this step's sides all share one layer that collides with itself.
    bool circlesOneLayer_ = false;
    // The circle test's results for each block of four pairs: each lane's normal and depth laid out
    // as a Hit starts, which lanes it took and which of those make contacts, as bits.
    struct CircleLanes {
        Lanes head[4];
        int taken;
        int pass;
    };
    std::vector<CircleLanes> circleLanes_;
    std::vector<Touch> touches_;
    std::vector<Contact> contacts_;
    std::vector<Contact> previousContacts_;
    std::vector<Contact> exits_;
    std::vector<Contact> stays_;
    std::vector<Touch> enters_;
};

}  // namespace engine

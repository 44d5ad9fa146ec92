// The running stage's busiest frame, driven through plain engine objects as the crowd will drive them:
// the whole pool shown and regrouping (a dynamic capsule per member pushed towards the runner), the
// physics step at its fixed rate with the track's triggers and a few ray casts, a walk bob on every
// member and show pops on the members coming back, the frame's callbacks, and the render list of the
// figures over the track. Beside each part, a flat-array loop doing the same arithmetic in the same
// run (positions in one array, the pair tests in a uniform grid, the same projection and one sort), and
// the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/ViewProjection.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kPool = 500;
constexpr int kGates = 50;
constexpr int kRays = 15;
// Members coming back each frame (a show pop each).
constexpr int kChurn = 20;
// Seconds per physics step, shared by the engine's step and the flat loop so that both move the
// crowd by the same amount.
constexpr float kStep = 0.02f;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
constexpr float kRadius = 0.2f;
constexpr float kLane = 2.5f;
const Vector3 kRegroupPoint{0, 0, 5};

// Gives each gate a component that declines the frame callbacks.
class NoContacts : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }
};

double Micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

// Builds the whole scene in its constructor and resets the world again in its destructor. The raw
// pointers refer to objects of that world, so they hold only while the scene lives and nothing
// else resets the world.
struct CrowdScene {
    Camera* camera = nullptr;
    std::vector<Rigidbody*> bodies;
    std::vector<Transform*> models;
    std::vector<Ray> rays;
    int nextPop = 0;
    int hits = 0;

    CrowdScene() {
        World::Reset();
        Screen::SetSize(kWidth, kHeight);
        // The fixed seed makes runs comparable. Members draw their positions first and the rays
        // draw theirs afterwards, so an extra draw in between would change all the rays.
        Random::InitState(11);
        // The physics step is timed apart from the frame, at the fixed rate the frame would run it.
        World::Current().GetTime().SetFixedDeltaTime(1e6f);

        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        cam->GetTransform()->SetPosition({0, 9, -10});
        cam->GetTransform()->LookAt({0, 0, 4});

        GameObject* track = GameObject::Create("Track");
        // The box is 1 high and centred at -0.5, which puts its top at height 0, where the members
        // stand. Along the track it reaches from -10 to 110.
        track->GetTransform()->SetPosition({0, -0.5f, 50});
        track->AddComponent<BoxCollider>()->SetSize({2 * kLane, 1, 120});
        auto* floor = GameObject::Create("Floor", track->GetTransform())->AddComponent<MeshRenderer>(MeshShape::Plane);
        floor->GetTransform()->SetLocalPosition({0, 0.5f, 0});
        floor->SetSize({2 * kLane, 1, 120});
        for (int i = 0; i < kGates; ++i) {
            GameObject* gate = GameObject::Create("Gate");
            // Gates alternate between the halves of the lane: gate 0 covers x from 0 to 2.5, gate
            // 1 from -2.5 to 0. They stand at z 0, 2, 4 and so on up to 98.
            gate->GetTransform()->SetPosition({i % 2 ? -1.25f : 1.25f, 1, 2.0f * static_cast<float>(i)});
            auto* box = gate->AddComponent<BoxCollider>();
            box->SetSize({2.5f, 2, 0.5f});
            box->SetIsTrigger(true);
            gate->AddComponent<NoContacts>();
        }
        for (int i = 0; i < kPool; ++i) {
            GameObject* member = GameObject::Create("Member");
            member->GetTransform()->SetPosition({Random::Range(-kLane, kLane), 0, Random::Range(0.0f, 10.0f)});
            auto* capsule = member->AddComponent<CapsuleCollider>();
            capsule->SetRadius(kRadius);
            capsule->SetHeight(1.0f);
            // A height of 1 centred at 0.5 puts the capsule's foot at the member's origin.
            capsule->SetCenter({0, 0.5f, 0});
            bodies.push_back(member->AddComponent<Rigidbody>());
            // The figure sits on a child object, so the bob and the pop change the child's
            // transform and leave the body's position and capsule alone.
            GameObject* model = GameObject::Create("Model", member->GetTransform());
            auto* figure = model->AddComponent<MeshRenderer>(MeshShape::Figure);
            figure->SetSize({0.3f, 0.7f, 0.3f});
            figure->SetCenter({0, 0.35f, 0});
            // The walk cycle: a bob on the model, under the body the physics moves.
            DOLocalMoveY(model->GetTransform(), 0.08f, 0.3f + 0.01f * static_cast<float>(i % 7))
                .SetLoops(-1, LoopType::Yoyo)
                .SetEase(Ease::InOutSine);
            models.push_back(model->GetTransform());
        }
        // Rays start 10 above the ground and go down as fast as they go forward, so one starting
        // at z 0 meets the ground at z 10.
        for (int i = 0; i < kRays; ++i)
            rays.emplace_back(Vector3{Random::Range(-3.0f, 3.0f), 10, Random::Range(-5.0f, 5.0f)},
                              Vector3{Random::Range(-0.2f, 0.2f), -1, 1});
    }
    ~CrowdScene() { World::Reset(); }

    // The crowd's regroup: each member heads for the runner and stays in the lane.
    void Drive() {
        for (Rigidbody* body : bodies) {
            Transform* t = body->GetTransform();
            const Vector3 p = t->GetPosition();
            t->SetPosition({std::clamp(p.x, -kLane, kLane), 0, p.z});
            const Vector3 delta = kRegroupPoint - p;
            // Within 0.2 of the point (0.04 squared) a member stops, which also keeps a zero
            // vector from being normalized. Elsewhere it moves at speed 2, or 0.04 per step.
            body->SetVelocity(delta.SqrMagnitude() < 0.04f ? Vector3::Zero() : delta.Normalized() * 2.0f);
        }
    }

    void StepPhysics(PhysicsSystem& physics) {
        // The velocities have to be set before the step that uses them, and the rays come last so
        // that they are cast after the crowd has moved. The hit count keeps growing over the
        // scene's life.
        Drive();
        physics.FixedStep(kStep);
        for (const Ray& ray : rays) {
            RaycastHit hit;
            if (Physics::Raycast(ray, hit, 100, Physics::kDefaultRaycastLayers)) ++hits;
        }
    }

    // Members coming back pop in from a smaller scale.
    void Pop() {
        // The cursor walks round the pool, 20 members a call, so a member's turn comes again after
        // 25 calls. At 60 frames a second that is about 0.42 seconds, longer than the 0.3 second
        // tween, so a member's pops do not overlap. About 18 batches, or 360 pops, are live at
        // once.
        for (int k = 0; k < kChurn; ++k) {
            Transform* t = models[static_cast<size_t>(nextPop)];
            nextPop = (nextPop + 1) % kPool;
            t->SetLocalScale({0.6f, 0.6f, 0.6f});
            DOScale(t, 1.0f, 0.3f).SetEase(Ease::OutBack);
        }
    }
};

// ---- flat-array baselines ------------------------------------------------------------------------

// The crowd's physics as a flat loop: the same drive, the pair tests in a uniform grid, the same six
// velocity passes and three push passes, the gates and the rays.
struct FlatPhysics {
    // One entry per member, with the same index in each array: position, velocity, and the push
    // collected during the current step. Height is left out because the members all stand on the
    // ground.
    std::vector<float> x, z, vx, vz, sx, sz;
    // The members of cell c are the cellItems entries from cellStart[c] up to, but not including,
    // cellStart[c + 1]. That is why cellStart has one entry more than there are cells.
    std::vector<int> cellStart, cellItems, cellOf;
    // Here a is the lower index and the normal points from a to b. A positive depth is an overlap
    // and a negative one a gap; impulse is the running total over the velocity passes.
    struct Pair {
        int a, b;
        float nx, nz, depth, impulse;
    };
    std::vector<Pair> pairs;
    std::vector<std::array<float, 4>> gates;  // x lo, x hi, z lo, z hi
    std::vector<Ray> rays;
    int touches = 0;
    int hits = 0;
    // The pair search looks one cell to each side, so it is complete as long as the reach of a
    // pair is no larger than a cell. Two radii take 0.4 of the 0.5, which leaves 0.1 for the
    // speculative margin.
    static constexpr float kCell = 0.5f;
    static constexpr int kCols = 12;  // the lane and a margin, across
    static constexpr int kRows = 80;  // along the track

    // Copies the positions the scene has at this moment, so a scene that has settled gives the
    // flat loop a packed crowd too. From then on the two crowds move independently.
    explicit FlatPhysics(const CrowdScene& scene) {
        for (Rigidbody* b : scene.bodies) {
            const Vector3 p = b->GetTransform()->GetPosition();
            x.push_back(p.x);
            z.push_back(p.z);
        }
        const size_t n = x.size();
        vx.assign(n, 0), vz.assign(n, 0), sx.assign(n, 0), sz.assign(n, 0);
        cellOf.assign(n, 0);
        cellItems.assign(n, 0);
        cellStart.assign(kCols * kRows + 1, 0);
        pairs.reserve(n * 8);
        for (int i = 0; i < kGates; ++i) {
            const float cx = i % 2 ? -1.25f : 1.25f, cz = 2.0f * static_cast<float>(i);
            // Gate 1, for example, becomes x from -2.5 to 0 and z from 1.75 to 2.25, the same box
            // its engine counterpart has.
            gates.push_back({cx - 1.25f, cx + 1.25f, cz - 0.25f, cz + 0.25f});
        }
        rays = scene.rays;
    }

    // A member at x -2.5, z 5 falls in column 1, row 30, which is cell 361. Positions beyond the
    // grid are clamped into its border cells, so the result is a valid index wherever a member
    // goes.
    int CellOf(float px, float pz) const {
        const int cx = std::clamp(static_cast<int>((px + 3.0f) / kCell), 0, kCols - 1);
        const int cz = std::clamp(static_cast<int>((pz + 10.0f) / kCell), 0, kRows - 1);
        return cz * kCols + cx;
    }

    // Pairs are found once, from the positions before the move. The velocity and push passes then
    // work on that list, and positions change only after both, so the stored normals and depths
    // stay consistent throughout.
    void Step() {
        const size_t n = x.size();
        for (size_t i = 0; i < n; ++i) {
            x[i] = std::clamp(x[i], -kLane, kLane);
            const float dx = kRegroupPoint.x - x[i], dz = kRegroupPoint.z - z[i];
            const float d2 = dx * dx + dz * dz;
            // This factor turns the offset into a velocity of length 2: at distance 4 it is 0.5.
            // The zero near the point also avoids a division by zero.
            const float k = d2 < 0.04f ? 0.0f : 2.0f / std::sqrt(d2);
            vx[i] = dx * k, vz[i] = dz * k;
            sx[i] = sz[i] = 0;
        }
        // Counting sort into cells.
        std::fill(cellStart.begin(), cellStart.end(), 0);
        // Each count goes one slot above its cell, so that the running sum leaves every cell's
        // start in its own slot. Counts of 2, 0 and 1 are stored as 0, 2, 0, 1 and become 0, 2, 2,
        // 3.
        for (size_t i = 0; i < n; ++i) ++cellStart[static_cast<size_t>(cellOf[i] = CellOf(x[i], z[i])) + 1];
        std::partial_sum(cellStart.begin(), cellStart.end(), cellStart.begin());
        std::vector<int>& fill = cellItems;
        {
            static thread_local std::vector<int> cursor;
            // Placing the members advances these positions, so they are a copy: the pair search
            // still needs cellStart unchanged. Being static, the vector keeps its capacity between
            // steps.
            cursor.assign(cellStart.begin(), cellStart.end() - 1);
            for (size_t i = 0; i < n; ++i) fill[static_cast<size_t>(cursor[static_cast<size_t>(cellOf[i])]++)] = static_cast<int>(i);
        }
        pairs.clear();
        const float reach = 2 * kRadius + PhysicsSystem::kSpeculativeMargin;
        for (size_t i = 0; i < n; ++i) {
            const int c = cellOf[i], cx = c % kCols, cz = c / kCols;
            for (int gz = std::max(0, cz - 1); gz <= std::min(kRows - 1, cz + 1); ++gz)
                for (int gx = std::max(0, cx - 1); gx <= std::min(kCols - 1, cx + 1); ++gx) {
                    const int cell = gz * kCols + gx;
                    for (int m = cellStart[static_cast<size_t>(cell)]; m < cellStart[static_cast<size_t>(cell) + 1]; ++m) {
                        const int j = fill[static_cast<size_t>(m)];
                        // Both members of a pair meet each other in the search. Keeping the higher
                        // index only stores the pair once and leaves out a member's match with
                        // itself.
                        if (j <= static_cast<int>(i)) continue;
                        const float dx = x[static_cast<size_t>(j)] - x[i], dz = z[static_cast<size_t>(j)] - z[i];
                        const float d2 = dx * dx + dz * dz;
                        // The reach goes beyond touching distance, so pairs about to meet are kept
                        // as well. Comparing squares spares the rejected ones the square root.
                        if (d2 >= reach * reach) continue;
                        const float d = std::sqrt(d2);
                        // Two members on the same spot have no direction between them, so they get
                        // the x axis as their normal and can still be pushed apart.
                        const float nx = d > 1e-6f ? dx / d : 1.0f, nz = d > 1e-6f ? dz / d : 0.0f;
                        // Centres 0.35 apart give a depth of 0.05.
                        pairs.push_back({static_cast<int>(i), j, nx, nz, 2 * kRadius - d, 0});
                    }
                }
        }
        for (int it = 0; it < PhysicsSystem::kVelocityIterations; ++it)
            for (Pair& p : pairs) {
                const auto a = static_cast<size_t>(p.a), b = static_cast<size_t>(p.b);
                // The relative speed along the normal: positive when the two move apart, negative
                // when they approach.
                const float closing = (vx[b] - vx[a]) * p.nx + (vz[b] - vz[a]) * p.nz;
                // A pair with a gap may approach just fast enough to close it in this step: a gap
                // of 0.02 allows -1. Overlapping pairs may not approach at all.
                const float allowed = p.depth < 0 ? p.depth / kStep : 0.0f;
                // Clamping the total, rather than each change, lets a later pass take back part of
                // an earlier impulse while the pair never pulls together. With a relative speed of
                // -2 and nothing allowed, the total becomes 1, and one unit for each member brings
                // the speed to 0.
                const float total = std::max(0.0f, p.impulse + (allowed - closing) * 0.5f);
                const float delta = total - p.impulse;
                p.impulse = total;
                vx[a] -= p.nx * delta, vz[a] -= p.nz * delta;
                vx[b] += p.nx * delta, vz[b] += p.nz * delta;
            }
        for (int it = 0; it < PhysicsSystem::kPositionIterations; ++it)
            for (const Pair& p : pairs) {
                const auto a = static_cast<size_t>(p.a), b = static_cast<size_t>(p.b);
                // How far the pair will have separated by the end of the step, from its velocities
                // and the pushes collected so far. Pushes from other pairs count too, so each pass
                // corrects only what is still left.
                const float apart = (vx[b] * kStep + sx[b] - vx[a] * kStep - sx[a]) * p.nx +
                                    (vz[b] * kStep + sz[b] - vz[a] * kStep - sz[a]) * p.nz;
                const float depth = p.depth - apart;
                if (depth <= PhysicsSystem::kSolidSlop) continue;
                // Each member takes half of the remaining depth. The push shifts positions and
                // leaves the velocities as they are.
                const float k = depth * 0.5f;
                sx[a] -= p.nx * k, sz[a] -= p.nz * k;
                sx[b] += p.nx * k, sz[b] += p.nz * k;
            }
        for (size_t i = 0; i < n; ++i) {
            const float len = std::sqrt(sx[i] * sx[i] + sz[i] * sz[i]);
            // The limit applies to a member's summed push and keeps its direction. A push of zero
            // takes the other branch, so nothing is divided by it.
            const float k = len > PhysicsSystem::kMaxCorrectionPerStep ? PhysicsSystem::kMaxCorrectionPerStep / len : 1.0f;
            x[i] += vx[i] * kStep + sx[i] * k;
            z[i] += vz[i] * kStep + sz[i] * k;
        }
        // Gates sit every 2 along the track: each member looks at the one or two it can reach.
        touches = 0;
        for (size_t i = 0; i < n; ++i) {
            // A gate can be touched when its centre is within 0.45 of the member along the track,
            // so the first candidate and the next one are enough. At z 4 the candidates are gates
            // 1 and 2, and gate 2 is the one touched. Past the last gate the loop does not run.
            const int g0 = std::max(0, static_cast<int>(std::floor((z[i] - kRadius - 0.25f) * 0.5f)));
            for (int g = g0; g < std::min(kGates, g0 + 2); ++g) {
                const auto& b = gates[static_cast<size_t>(g)];
                if (x[i] + kRadius >= b[0] && x[i] - kRadius <= b[1] && z[i] + kRadius >= b[2] && z[i] - kRadius <= b[3])
                    ++touches;
            }
        }
        // Rays against every member's box.
        for (const Ray& r : rays) {
            const float ix = 1.0f / r.direction.x, iy = 1.0f / r.direction.y, iz = 1.0f / r.direction.z;
            for (size_t i = 0; i < n; ++i) {
                // The stretch of the ray still inside the box, starting as 0 to 100 in multiples
                // of the direction. Each axis narrows it, and a member is hit if something is
                // left.
                float t0 = 0, t1 = 100;
                auto clip = [&](float lo, float hi, float o, float inv) {
                    float a = (lo - o) * inv, b = (hi - o) * inv;
                    // A negative direction meets the high side first. From height 10 with a y
                    // direction of -1, the box from 0 to 1 gives 10 and 9, which have to be
                    // swapped.
                    if (a > b) std::swap(a, b);
                    t0 = std::max(t0, a), t1 = std::min(t1, b);
                };
                clip(x[i] - kRadius, x[i] + kRadius, r.origin.x, ix);
                clip(0, 1, r.origin.y, iy);
                clip(z[i] - kRadius, z[i] + kRadius, r.origin.z, iz);
                // Every member a ray crosses is counted, with no search for the nearest one.
                if (t0 <= t1) ++hits;
            }
        }
    }
};

// The frame's tweens as a flat loop: a Yoyo sine bob per member and the live pops, eased and written.
struct FlatTweens {
    // The bob arrays and scale are indexed by member. popOf and popElapsed run in parallel, one
    // entry per live pop, with popOf naming the member.
    std::vector<float> bobElapsed, bobDuration, bobY;
    std::vector<float> popElapsed, scale;
    std::vector<int> popOf;
    int nextPop = 0;

    FlatTweens() {
        for (int i = 0; i < kPool; ++i) {
            bobElapsed.push_back(0);
            bobDuration.push_back(0.3f + 0.01f * static_cast<float>(i % 7));
            bobY.push_back(0);
            scale.push_back(1);
        }
    }

    void Step(float dt) {
        for (size_t i = 0; i < bobElapsed.size(); ++i) {
            bobElapsed[i] += dt;
            const float d = bobDuration[i];
            const float cycle = std::fmod(bobElapsed[i], 2 * d);
            // The time runs forward for one duration and back for the next. With a duration of 0.3
            // and 0.45 elapsed, the bob is halfway back, at 0.5.
            const float t = cycle < d ? cycle / d : 2 - cycle / d;
            bobY[i] = 0.08f * Easing::Evaluate(Ease::InOutSine, t);
        }
        for (int k = 0; k < kChurn; ++k) {
            popOf.push_back(nextPop);
            popElapsed.push_back(0);
            nextPop = (nextPop + 1) % kPool;
        }
        size_t live = 0;
        for (size_t i = 0; i < popOf.size(); ++i) {
            popElapsed[i] += dt;
            const float t = std::min(1.0f, popElapsed[i] / 0.3f);
            scale[static_cast<size_t>(popOf[i])] =
                0.6f + 0.4f * Easing::Evaluate(Ease::OutBack, t);
            // Live pops are moved to the front in place. The write position never passes the read
            // position, so no unread entry is overwritten. A finished pop has already written its
            // final scale when it is dropped here.
            if (t < 1) popOf[live] = popOf[i], popElapsed[live] = popElapsed[i], ++live;
        }
        popOf.resize(live);
        popElapsed.resize(live);
    }
};

// The figures' render list as a flat loop: each figure's body, head and shadow projected from one
// table of unit directions into one point buffer, one sort on a packed key, then the emitted order.
struct FlatRender {
    // A figure adds 57 points: 16 for the shadow, two outlines of 20 and one for the head. It adds
    // two keys, one for the figure and one for its shadow.
    std::vector<Vector2> points;
    std::vector<uint64_t> keys;
    std::vector<uint32_t> order;
    std::array<Vector2, 20> stadium{};
    std::array<Vector3, 16> ring{};

    FlatRender() {
        for (int i = 0; i < 10; ++i) {
            // Dividing by 9 includes both ends of the half circle, so the two halves join into a
            // closed capsule outline with straight sides.
            const float t = static_cast<float>(i) / 9 * Mathf::PI;
            stadium[static_cast<size_t>(i)] = {std::cos(t), std::sin(t)};
            stadium[static_cast<size_t>(i) + 10] = {-std::cos(t), -std::sin(t)};
        }
        for (int i = 0; i < 16; ++i) {
            // Dividing by 16 leaves the last point one step short of the first, so no point of the
            // ring is doubled.
            const float a = static_cast<float>(i) / 16 * 2 * Mathf::PI;
            ring[static_cast<size_t>(i)] = {std::cos(a), 0, std::sin(a)};
        }
    }

    void Build(const ViewProjection& view, const std::vector<Vector3>& feet) {
        // Clearing keeps the capacity, so later frames reuse the memory.
        points.clear();
        keys.clear();
        const float w = 0.3f, r = w * 0.5f;
        for (size_t i = 0; i < feet.size(); ++i) {
            const Vector3 foot = feet[i];
            for (const Vector3& d : ring) {
                const Vector3 c = view.ToCameraSpace(foot + d * (w * 0.6f));
                points.push_back(view.CameraToScreen(c));
            }
            const Vector3 ca = view.ToCameraSpace(foot + Vector3{0, r, 0});
            const Vector3 cb = view.ToCameraSpace(foot + Vector3{0, 0.4f, 0});
            const Vector3 ch = view.ToCameraSpace(foot + Vector3{0, 0.58f, 0});
            const Vector2 sa = view.CameraToScreen(ca), sb = view.CameraToScreen(cb);
            // Each end gets its radius from its own depth, so perspective can make one end of the
            // body wider than the other.
            const float ra = r * view.PixelsPerUnit(ca.z), rb = r * view.PixelsPerUnit(cb.z);
            Vector2 dir = sb - sa;
            // The lower bound avoids a division by zero when both ends project to the same point.
            dir = dir / std::max(dir.Magnitude(), 1e-3f);
            const Vector2 side{-dir.y, dir.x};
            for (int pass = 0; pass < 2; ++pass) {
                // The first pass makes the outline 8 percent larger than the second.
                const float grow = pass == 0 ? 1.08f : 1.0f;
                for (size_t k = 0; k < 10; ++k)
                    points.push_back(sb + (side * stadium[k].x + dir * stadium[k].y) * (rb * grow));
                for (size_t k = 10; k < 20; ++k)
                    points.push_back(sa + (side * stadium[k].x + dir * stadium[k].y) * (ra * grow));
            }
            points.push_back(view.CameraToScreen(ch));
            uint32_t depthBits;
            const float depth = ch.z;
            // Copies the bits of the float unchanged. For positive depths these bits, read as an
            // integer, sort in the same order as the depths themselves.
            std::memcpy(&depthBits, &depth, sizeof depthBits);
            // The top bit puts the figures after all the shadows, and the inverted depth puts far
            // figures before near ones. The index in the low bits breaks ties and must stay below
            // 2 to the 24th, because the emitted order is read back from 24 bits.
            keys.push_back((static_cast<uint64_t>(1) << 63) | (static_cast<uint64_t>(~depthBits) << 31) | i);
            keys.push_back((static_cast<uint64_t>(depthBits & 0x7fffffff) << 24) | i);  // the shadow, ground pass
        }
        std::sort(keys.begin(), keys.end());
        order.clear();
        // The order holds figure indices, each of them twice: first among the shadows, then among
        // the figures.
        for (uint64_t k : keys) order.push_back(static_cast<uint32_t>(k & 0xffffff));
    }
};

// Microseconds, summed over the frames until the caller divides them.
struct Parts {
    double physics = 0, tweens = 0, render = 0;
    double flatPhysics = 0, flatTweens = 0, flatRender = 0;
};

// One busiest frame through the engine: the physics step, the frame (tweens and callbacks), the
// render list. Returns the three parts in microseconds.
void EngineFrame(CrowdScene& scene, PhysicsSystem& physics, RenderList& list, Parts& parts) {
    const auto t0 = Clock::now();
    scene.StepPhysics(physics);
    const auto t1 = Clock::now();
    // Starting the pops is timed with the tweens. The next part begins at the same clock reading
    // that ends this one, so no time falls between the parts.
    scene.Pop();
    // The scene's huge fixed delta keeps the physics step out of this call.
    World::Current().Step(kFrame);
    const auto t2 = Clock::now();
    list.Build(*scene.camera, kWidth, kHeight);
    benchmark::DoNotOptimize(list.Commands().data());
    const auto t3 = Clock::now();
    // Adds to the totals, so a caller that wants a single frame passes a fresh Parts or takes the
    // difference.
    parts.physics += Micros(t0, t1);
    parts.tweens += Micros(t1, t2);
    parts.render += Micros(t2, t3);
}

// Fifty rounds are one second of physics and start 1000 pops, two for each member, so the number
// of live tweens has levelled off as well.
void Settle(CrowdScene& scene, PhysicsSystem& physics) {
    // Let the crowd pack first: that is the costly state.
    for (int i = 0; i < 50; ++i) {
        scene.StepPhysics(physics);
        scene.Pop();
        World::Current().Step(kFrame);
    }
}

// The busiest frame as a whole, per frame.
void BM_CrowdBusiestFrame(benchmark::State& state) {
    CrowdScene scene;
    // Must follow the scene, whose constructor resets the world this system is taken from.
    auto& physics = World::Current().GetSystem<PhysicsSystem>();
    RenderList list;
    Settle(scene, physics);
    for (auto _ : state) {
        Parts one;
        EngineFrame(scene, physics, list, one);
        // The benchmark expects seconds, so the microseconds are scaled down.
        state.SetIterationTime((one.physics + one.tweens + one.render) * 1e-6);
    }
    benchmark::DoNotOptimize(scene.hits);
    // These counts describe the state after the last frame; they are not averages.
    state.counters["solid"] = static_cast<double>(physics.SolidContactCount());
    state.counters["triggers"] = static_cast<double>(physics.TriggerContactCount());
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_CrowdBusiestFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Each part of the same frame beside its flat-array baseline, in microseconds a frame, and the ratio.
void BM_CrowdBusiestFrameParts(benchmark::State& state) {
    CrowdScene scene;
    auto& physics = World::Current().GetSystem<PhysicsSystem>();
    RenderList list;
    Settle(scene, physics);
    // Created after the settling, so that it copies the packed positions.
    FlatPhysics flatPhysics(scene);
    FlatTweens flatTweens;
    FlatRender flatRender;
    std::vector<Vector3> feet(static_cast<size_t>(kPool));
    // Built once, since nothing in the loop moves the camera.
    const ViewProjection view(*scene.camera, kWidth, kHeight);
    Parts parts;
    for (auto _ : state) {
        // The totals run over all iterations, so this frame's time is the growth since this
        // reading.
        const double before = parts.physics + parts.tweens + parts.render;
        EngineFrame(scene, physics, list, parts);
        const double engineUs = parts.physics + parts.tweens + parts.render - before;
        const auto t0 = Clock::now();
        flatPhysics.Step();
        const auto t1 = Clock::now();
        flatTweens.Step(static_cast<float>(kFrame));
        const auto t2 = Clock::now();
        // Gathering the feet from the two flat parts is counted as render time.
        for (size_t i = 0; i < feet.size(); ++i) feet[i] = {flatPhysics.x[i], flatTweens.bobY[i], flatPhysics.z[i]};
        flatRender.Build(view, feet);
        benchmark::DoNotOptimize(flatRender.order.data());
        const auto t3 = Clock::now();
        parts.flatPhysics += Micros(t0, t1);
        parts.flatTweens += Micros(t1, t2);
        parts.flatRender += Micros(t2, t3);
        // Only the engine's time is reported for the iteration; the flat loops show up in the
        // counters alone.
        state.SetIterationTime(engineUs * 1e-6);
    }
    const double n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["frame_us"] = (parts.physics + parts.tweens + parts.render) / n;
    state.counters["physics_us"] = parts.physics / n;
    state.counters["tweens_us"] = parts.tweens / n;
    state.counters["render_us"] = parts.render / n;
    state.counters["flat_physics_us"] = parts.flatPhysics / n;
    state.counters["flat_tweens_us"] = parts.flatTweens / n;
    state.counters["flat_render_us"] = parts.flatRender / n;
    // Counts the pairs of the last flat step, including those that are near without touching.
    state.counters["solid_flat"] = static_cast<double>(flatPhysics.pairs.size());
    state.counters["solid"] = static_cast<double>(physics.SolidContactCount());
    // A ratio of 3 means the engine took three times as long as the flat loop. Both totals cover
    // the same frames, so they need no division by the count, and the tiny lower bound prevents a
    // division by zero.
    state.counters["physics_x"] = parts.physics / std::max(parts.flatPhysics, 1e-9);
    state.counters["tweens_x"] = parts.tweens / std::max(parts.flatTweens, 1e-9);
    state.counters["render_x"] = parts.render / std::max(parts.flatRender, 1e-9);
    // Using the counts keeps the gate and ray tests from being optimized away.
    benchmark::DoNotOptimize(flatPhysics.hits + flatPhysics.touches + scene.hits);
}
BENCHMARK(BM_CrowdBusiestFrameParts)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// The running stage's busiest frame with the real crowd: the largest pool (500) all shown and
// regrouping, a gate's worth of members leaving and coming back every frame (their scale tweens), a
// locomotion change over the pool through both relays, the physics step with the track's triggers,
// the animation step and the figures' render list. Beside each part, a flat-array loop doing the same
// arithmetic in the same run, and the ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/AssetFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/TextMesh.h"
#include "engine/render/ViewProjection.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/content/CrowdMemberTemplate.h"
#include "game/content/RunnerCrowdBuilder.h"
#include "game/runner/entity/PopulatedEntity.h"
#include "game/runner/genericmodifiers/AnimationModifier.h"
#include "game/runner/genericmodifiers/AnimatorModifier.h"
#include "game/runner/interfaces/IInitializable.h"
#include "game/runner/monitors/PopulationCountMonitor.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr int kPool = 500;
constexpr int kGates = 50;
// Members that leave and come back each frame: the whole pool turns over within one show animation.
constexpr int kChurn = 20;
constexpr float kStep = 0.02f;
constexpr int kWidth = 1080;
constexpr int kHeight = 1920;

class NoContacts : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }
};

struct RunnerScene {
    Camera* camera = nullptr;
    Runner::Managers::CrowdManager* crowd = nullptr;
    Runner::GenericModifiers::AnimationModifier* clips = nullptr;
    Runner::GenericModifiers::AnimatorModifier* animators = nullptr;
    std::vector<Runner::Entity::PopulatedEntity*> leaving;
    bool running = false;

    RunnerScene() {
        World::Reset();
        AssetFiles::SetRoot(MB_ASSET_DIR);
        Screen::SetSize(kWidth, kHeight);
        Random::InitState(7);

        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        cam->GetTransform()->SetPosition({0, 9, -10});
        cam->GetTransform()->LookAt({0, 0, 4});
        auto* track = GameObject::Create("Track")->AddComponent<MeshRenderer>(MeshShape::Plane);
        track->SetSize({5, 1, 200});
        for (int i = 0; i < kGates; ++i) {
            GameObject* gate = GameObject::Create("Gate");
            gate->GetTransform()->SetPosition({i % 2 ? -1.25f : 1.25f, 1, 2.0f * static_cast<float>(i) - 10});
            auto* box = gate->AddComponent<BoxCollider>();
            box->SetSize({2.5f, 2, 0.5f});
            box->SetIsTrigger(true);
            gate->AddComponent<NoContacts>();
        }

        RunnerData data;
        data.Crowd.maxPopulationCount = kPool;
        data.Member._disappearParticleEnabled = true;
        CrowdMemberTemplate::Register(data.Member);
        GameObject* runner = GameObject::Create("Runner");
        crowd = RunnerCrowdBuilder::Add(runner, data);
        crowd->Initialize();
        for (const auto& component : runner->Components())
            if (auto* initializable = dynamic_cast<Runner::Interfaces::IInitializable*>(component.get()))
                initializable->Initialize(crowd);
        clips = runner->GetComponent<Runner::GenericModifiers::AnimationModifier>();
        animators = runner->GetComponent<Runner::GenericModifiers::AnimatorModifier>();
        auto* label = GameObject::Create("Count", runner->GetTransform())->AddComponent<TextMesh>();
        auto* monitor =
            label->GetGameObject()->AddComponent<VezedEvirarOzured::Monitors::PopulationCountMonitor>();
        monitor->SetEnabled(false);
        monitor->_populationManagerBase = crowd;
        monitor->_monitorText = label;
        monitor->SetEnabled(true);

        crowd->AddPopulation(kPool);
        // Scattered over the lane ahead, so the regroup packs them: the costly state.
        for (const auto& e : crowd->ShownPopulatedEntities())
            e->GetTransform()->SetPosition({Random::Range(-2.5f, 2.5f), 0, Random::Range(-6.0f, 4.0f)});
        leaving.reserve(kChurn);
        for (int i = 0; i < 50; ++i) Frame();
    }
    ~RunnerScene() {
        World::Reset();
    }

    // What the gates and the runner do in a frame: the oldest members leave and come back, the crowd
    // regroups, and the run animation toggles over the whole pool.
    void CrowdLogic() {
        leaving.clear();
        const auto& shown = crowd->ShownPopulatedEntities();
        for (int i = 0; i < kChurn && i < static_cast<int>(shown.size()); ++i)
            leaving.push_back(shown[i].Get());
        for (auto* e : leaving) e->TakeHit();
        crowd->AddPopulation(kChurn);
        running = !running;
        clips->PlayLocomotion(running ? 1.0f : 0.0f);
        animators->PlayLocomotion(running ? 1.0f : 0.0f);
    }
    // One real frame holding exactly one fixed step.
    void Frame() {
        CrowdLogic();
        World::Current().Step(kStep);
    }
};

// The whole frame as the engine runs it, with its render list.
void BM_RunnerBusiestFrame(benchmark::State& state) {
    RunnerScene scene;
    RenderList list;
    for (auto _ : state) {
        scene.Frame();
        list.Build(*scene.camera, kWidth, kHeight);
        benchmark::DoNotOptimize(list.Commands().data());
    }
    auto& physics = World::Current().GetSystem<PhysicsSystem>();
    state.counters["members"] = static_cast<double>(scene.crowd->ShownCount());
    state.counters["triggers"] = static_cast<double>(physics.TriggerContactCount());
    state.counters["solid"] = static_cast<double>(physics.SolidContactCount());
    state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
}
BENCHMARK(BM_RunnerBusiestFrame)->Unit(benchmark::kMicrosecond);

// The same arithmetic on flat arrays: positions in one array, the pair tests in a uniform grid, the
// scale curves, the animation states, the projection and one sort.
struct FlatCrowd {
    static constexpr float kRadius = 0.15f;
    static constexpr float kCell = 0.4f;
    static constexpr int kCellsX = 16;
    static constexpr int kCellsZ = 64;
    std::vector<float> px, pz, vx, vz;
    std::vector<float> scaleFrom, scaleElapsed, scale;
    // Each member's transform as the engine keeps it: an object of a transform's size of its own, whose
    // scale (three axes) and change stamp a scale step writes.
    static constexpr size_t kTransformStride = (sizeof(Transform) + 63) / 64 * 64;
    struct alignas(64) MemberTransform {
        Vector3 scale{1, 1, 1};
        uint64_t version = 0;
        unsigned char rest[kTransformStride - 24];
    };
    static_assert(sizeof(MemberTransform) == kTransformStride);
    std::vector<MemberTransform> transforms = std::vector<MemberTransform>(kPool);
    uint64_t transformVersion = 0;
    std::vector<double> callElapsed;
    std::vector<uint8_t> animState, moveParam, jumpTrigger;
    std::vector<float> animTime, clipTime;
    int callsFired = 0;
    std::vector<int> cellStart, cellNext, cellX, cellZ;
    std::array<float, kGates * 4> gates{};
    // The render list's work for each member, as the engine does it for a figure: a shadow ring of
    // 16 points round the foot, the body's two outlines of 20 points and the head, their painter's keys
    // (shadows first, lowest then farthest; figures farthest first), one radix sort, and the points
    // written out in that order.
    static constexpr int kRing = 16;
    static constexpr int kHalf = 9;
    static constexpr int kPointsPerMember = kRing + 4 * (kHalf + 1) + 1;
    std::array<Vector3, kRing> ring{};
    std::array<float, kHalf + 1> across{}, along{};
    std::vector<uint64_t> drawKeys;
    std::vector<uint32_t> drawOrder, drawScratch;
    std::vector<Vector2> screen, painted;
    int triggerHits = 0;
    int contacts = 0;

    FlatCrowd() {
        Random::InitState(7);
        for (int i = 0; i < kPool; ++i) {
            px.push_back(Random::Range(-2.5f, 2.5f));
            pz.push_back(Random::Range(-6.0f, 4.0f));
        }
        vx.assign(kPool, 0);
        vz.assign(kPool, 0);
        scaleFrom.assign(kPool, 0);
        scaleElapsed.assign(kPool, 0);
        scale.assign(kPool, 1);
        animState.assign(kPool, 0);
        moveParam.assign(kPool, 0);
        animTime.assign(kPool, 0);
        callElapsed.assign(kPool, -1);
        jumpTrigger.assign(kPool, 0);
        clipTime.assign(kPool, 0);
        cellStart.assign(kCellsX * kCellsZ, -1);
        cellNext.assign(kPool, -1);
        cellX.assign(kPool, 0);
        cellZ.assign(kPool, 0);
        for (int g = 0; g < kGates; ++g) {
            const float x = g % 2 ? -1.25f : 1.25f, z = 2.0f * static_cast<float>(g) - 10;
            gates[g * 4 + 0] = x - 1.25f;
            gates[g * 4 + 1] = x + 1.25f;
            gates[g * 4 + 2] = z - 0.25f;
            gates[g * 4 + 3] = z + 0.25f;
        }
        for (int k = 0; k < kRing; ++k) {
            const float a = static_cast<float>(k) / kRing * 2 * Mathf::PI;
            ring[k] = {std::cos(a), 0, std::sin(a)};
        }
        for (int k = 0; k <= kHalf; ++k) {
            across[k] = std::cos(static_cast<float>(k) / kHalf * Mathf::PI);
            along[k] = std::sin(static_cast<float>(k) / kHalf * Mathf::PI);
        }
        drawKeys.resize(2 * kPool);
        drawOrder.resize(2 * kPool);
        drawScratch.resize(2 * kPool);
        screen.resize(kPool * kPointsPerMember);
        painted.resize(kPool * kPointsPerMember);
        for (int i = 0; i < 50; ++i) Physics();
    }

    void Physics() {
        const float targetX = 0, targetZ = -1;
        for (int i = 0; i < kPool; ++i) {
            const float dx = targetX - px[i], dz = targetZ - pz[i];
            const float d2 = dx * dx + dz * dz;
            const float m = std::sqrt(d2);
            vx[i] = d2 < 0.04f ? 0 : dx / m * 2.0f;
            vz[i] = d2 < 0.04f ? 0 : dz / m * 2.0f;
            px[i] = std::clamp(px[i], -2.5f, 2.5f);
        }
        std::fill(cellStart.begin(), cellStart.end(), -1);
        for (int i = 0; i < kPool; ++i) {
            cellX[i] = std::clamp(static_cast<int>((px[i] + 3.2f) / kCell), 0, kCellsX - 1);
            cellZ[i] = std::clamp(static_cast<int>((pz[i] + 12.8f) / kCell), 0, kCellsZ - 1);
            const int c = cellZ[i] * kCellsX + cellX[i];
            cellNext[i] = cellStart[c];
            cellStart[c] = i;
        }
        const float reach = 2 * kRadius + 0.05f;
        auto pairs = [&](auto&& onPair) {
            for (int i = 0; i < kPool; ++i) {
                const int cx = cellX[i], cz = cellZ[i];
                for (int oz = -1; oz <= 1; ++oz)
                    for (int ox = -1; ox <= 1; ++ox) {
                        const int x = cx + ox, z = cz + oz;
                        if (x < 0 || x >= kCellsX || z < 0 || z >= kCellsZ) continue;
                        for (int j = cellStart[z * kCellsX + x]; j >= 0; j = cellNext[j])
                            if (j > i) {
                                const float dx = px[j] - px[i], dz = pz[j] - pz[i];
                                const float d2 = dx * dx + dz * dz;
                                if (d2 < reach * reach && d2 > 1e-12f) onPair(i, j, dx, dz, std::sqrt(d2));
                            }
                    }
            }
        };
        // Closing speeds removed, split evenly.
        contacts = 0;
        pairs([&](int i, int j, float dx, float dz, float d) {
            ++contacts;
            const float nx = dx / d, nz = dz / d;
            const float closing = (vx[i] - vx[j]) * nx + (vz[i] - vz[j]) * nz;
            if (closing <= 0) return;
            vx[i] -= nx * closing * 0.5f;
            vz[i] -= nz * closing * 0.5f;
            vx[j] += nx * closing * 0.5f;
            vz[j] += nz * closing * 0.5f;
        });
        for (int i = 0; i < kPool; ++i) {
            px[i] += vx[i] * kStep;
            pz[i] += vz[i] * kStep;
        }
        // What still overlaps is pushed apart, at most 0.1 each.
        pairs([&](int i, int j, float dx, float dz, float d) {
            const float overlap = 2 * kRadius - d;
            if (overlap <= 0) return;
            const float push = std::min(overlap * 0.5f, 0.1f);
            px[i] -= dx / d * push;
            pz[i] -= dz / d * push;
            px[j] += dx / d * push;
            pz[j] += dz / d * push;
        });
        // The gates stand 2 apart along z, so a member can only touch the nearest two.
        triggerHits = 0;
        for (int i = 0; i < kPool; ++i) {
            const int nearest = static_cast<int>(std::floor((pz[i] + 10) * 0.5f));
            for (int g = std::max(nearest, 0); g <= std::min(nearest + 1, kGates - 1); ++g)
                if (px[i] + kRadius >= gates[g * 4] && px[i] - kRadius <= gates[g * 4 + 1] &&
                    pz[i] + kRadius >= gates[g * 4 + 2] && pz[i] - kRadius <= gates[g * 4 + 3])
                    ++triggerHits;
        }
    }

    // Not inlined, so an instruction count can name them.
    [[gnu::noinline]] void TweensAndChurn(int frame) {
        for (int k = 0; k < kChurn; ++k) {
            const int i = (frame * kChurn + k) % kPool;
            scaleFrom[i] = 1.4e-45f;
            scaleElapsed[i] = 0;
            // A member that leaves also waits on its own delayed call (its particle's reset, real time).
            callElapsed[i] = 0;
        }
        for (int i = 0; i < kPool; ++i) {
            scaleElapsed[i] = std::min(scaleElapsed[i] + kStep, 0.5f);
            const float e = Easing::Evaluate(Ease::OutBack, scaleElapsed[i] / 0.5f, 3.0f);
            scale[i] = scaleFrom[i] + (1 - scaleFrom[i]) * e;
            const Vector3 from{scaleFrom[i], scaleFrom[i], scaleFrom[i]};
            transforms[i].scale = from + (Vector3::One() - from) * e;
            transforms[i].version = ++transformVersion;
        }
        for (int i = 0; i < kPool; ++i) {
            if (callElapsed[i] < 0) continue;
            callElapsed[i] += kStep;
            if (callElapsed[i] >= 0.5) {
                callElapsed[i] = -1;
                ++callsFired;
            }
        }
    }

    // Each member has an animator and a clip animation: the state machine, then the clips.
    [[gnu::noinline]] void Animation(bool running) {
        for (int i = 0; i < kPool; ++i) {
            moveParam[i] = running;
            animTime[i] += kStep;
            if (jumpTrigger[i] && animState[i] != 2) {
                jumpTrigger[i] = 0;
                animState[i] = 2;
                animTime[i] = 0;
            } else if (animState[i] != 2 && animState[i] != moveParam[i]) {
                animState[i] = moveParam[i];
                animTime[i] = 0;
            }
        }
        // The run or idle clip, as the crowd logic's locomotion change picked it.
        const float length = running ? 0.6f : 1.0f;
        for (int i = 0; i < kPool; ++i) {
            clipTime[i] += kStep;
            if (clipTime[i] >= length) clipTime[i] = std::fmod(clipTime[i], length);
        }
    }

    static uint32_t Bits(float f) {
        uint32_t u;
        std::memcpy(&u, &f, sizeof u);
        return (u & 0x80000000u) ? ~u : (u | 0x80000000u);
    }
    // Two circles joined by their outer tangents, 2 * (kHalf + 1) points.
    Vector2* Stadium(Vector2 a, float ra, Vector2 b, float rb, Vector2* out) const {
        Vector2 d = b - a;
        d = d / std::max(d.Magnitude(), 1e-3f);
        const Vector2 p{-d.y, d.x};
        for (int k = 0; k <= kHalf; ++k) *out++ = b + (p * across[k] + d * along[k]) * rb;
        for (int k = 0; k <= kHalf; ++k) *out++ = a + (-p * across[k] - d * along[k]) * ra;
        return out;
    }

    void Render(const ViewProjection& view) {
        std::array<Vector3, kRing> ringCam;
        for (int k = 0; k < kRing; ++k) ringCam[k] = view.ToCameraDirection(ring[k]);
        for (int i = 0; i < kPool; ++i) {
            const float height = 0.7f * scale[i], width = 0.3f * scale[i];
            Vector2* out = &screen[static_cast<size_t>(i) * kPointsPerMember];
            const Vector3 foot = view.ToCameraSpace({px[i], 0, pz[i]});
            for (int k = 0; k < kRing; ++k) *out++ = view.CameraToScreen(foot + ringCam[k] * (width * 0.6f));
            const float depth = view.ToCameraSpace({px[i], height * 0.5f, pz[i]}).z;
            const float headRadius = std::min(width * 0.42f, height * 0.22f);
            const float bodyTop = height - headRadius * 1.75f;
            const float bodyRadius = std::min(width * 0.5f, bodyTop * 0.5f);
            const Vector3 a = view.ToCameraSpace({px[i], bodyRadius, pz[i]});
            const Vector3 b = view.ToCameraSpace({px[i], std::max(bodyRadius, bodyTop - bodyRadius), pz[i]});
            const Vector3 h = view.ToCameraSpace({px[i], height - headRadius, pz[i]});
            const float ra = bodyRadius * view.PixelsPerUnit(a.z), rb = bodyRadius * view.PixelsPerUnit(b.z);
            const Vector2 sa = view.CameraToScreen(a), sb = view.CameraToScreen(b);
            const float rim = std::max(1.0f, std::max(ra, rb) * 0.08f);
            out = Stadium(sa, ra + rim, sb, rb + rim, out);
            out = Stadium(sa, ra, sb, rb, out);
            *out = view.CameraToScreen(h);
            // Shadows first (the top bit clear), lowest then farthest; then figures farthest first.
            drawKeys[2 * i] = (static_cast<uint64_t>(Bits(0.1f) & 0x7fffffffu) << 32) | (0xffffffffu - Bits(foot.z));
            drawKeys[2 * i + 1] = (uint64_t{1} << 63) | (0xffffffffu - Bits(depth));
        }
        // A radix sort over the digits that differ, as the render list sorts its items.
        uint64_t diff = 0;
        for (const uint64_t key : drawKeys) diff |= key ^ drawKeys[0];
        for (uint32_t i = 0; i < drawOrder.size(); ++i) drawOrder[i] = i;
        std::array<uint32_t, 2048> counts;
        for (int shift = 0; shift < 64; shift += 11) {
            if (((diff >> shift) & 2047) == 0) continue;
            counts.fill(0);
            for (const uint32_t i : drawOrder) ++counts[(drawKeys[i] >> shift) & 2047];
            uint32_t sum = 0;
            for (uint32_t& c : counts) sum += std::exchange(c, sum);
            for (const uint32_t i : drawOrder) drawScratch[counts[(drawKeys[i] >> shift) & 2047]++] = i;
            drawOrder.swap(drawScratch);
        }
        Vector2* out = painted.data();
        for (const uint32_t item : drawOrder) {
            const Vector2* from = &screen[static_cast<size_t>(item / 2) * kPointsPerMember];
            const Vector2* to = from + kPointsPerMember;
            if (item % 2 == 0) to = from + kRing;
            else from += kRing;
            out = std::copy(from, to, out);
        }
    }
};

double Micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

// Each part of the frame by itself, its flat-array baseline beside it, and the ratio.
void BM_RunnerBusiestFrameParts(benchmark::State& state) {
    RunnerScene scene;
    FlatCrowd flat;
    RenderList list;
    World& world = World::Current();
    auto& physics = world.GetSystem<PhysicsSystem>();
    auto& tweens = world.GetSystem<TweenManager>();
    auto& animation = world.GetSystem<AnimationSystem>();
    double crowdUs = 0, physicsUs = 0, tweensUs = 0, animationUs = 0, renderUs = 0;
    double flatPhysicsUs = 0, flatTweensUs = 0, flatAnimationUs = 0, flatRenderUs = 0;
    TimeState& time = world.GetTime();
    const float fixedStep = time.FixedDeltaTime();
    constexpr float kNoFixedStep = 1e9f;
    int frame = 0;
    for (auto _ : state) {
        // The real frame moves the clocks the tweens read and runs the routines, outside the measured
        // parts; the tween and animation passes then run once more each. The churn and the fixed step
        // run only in the measured part: one churn, one physics step and one clock step an iteration, as
        // in the real frame, so the crowd's contacts and the tweens alive are the frame's. The world's
        // fixed step is held back by a fixed delta its clock never reaches.
        time.SetFixedDeltaTime(kNoFixedStep);
        world.Step(kStep);
        time.SetFixedDeltaTime(fixedStep);
        const auto t0 = Clock::now();
        scene.CrowdLogic();
        const auto t1 = Clock::now();
        scene.crowd->FixedUpdate();
        physics.FixedStep(kStep);
        const auto t2 = Clock::now();
        tweens.Animate(kStep, kStep);
        const auto t3 = Clock::now();
        animation.Animate(kStep, kStep);
        const auto t4 = Clock::now();
        list.Build(*scene.camera, kWidth, kHeight);
        const auto t5 = Clock::now();
        benchmark::DoNotOptimize(list.Commands().data());

        flat.Physics();
        const auto f1 = Clock::now();
        flat.TweensAndChurn(frame);
        const auto f2 = Clock::now();
        flat.Animation(scene.running);
        const auto f3 = Clock::now();
        flat.Render(ViewProjection(*scene.camera, kWidth, kHeight));
        const auto f4 = Clock::now();
        benchmark::DoNotOptimize(flat.drawKeys.data());
        ++frame;

        crowdUs += Micros(t0, t1);
        physicsUs += Micros(t1, t2);
        tweensUs += Micros(t2, t3);
        animationUs += Micros(t3, t4);
        renderUs += Micros(t4, t5);
        flatPhysicsUs += Micros(t5, f1);
        flatTweensUs += Micros(f1, f2);
        flatAnimationUs += Micros(f2, f3);
        flatRenderUs += Micros(f3, f4);
        state.SetIterationTime(Micros(t0, t5) * 1e-6);
    }
    const double n = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    auto put = [&state, n](const char* name, double total) { state.counters[name] = total / n; };
    put("crowd_us", crowdUs);
    put("physics_us", physicsUs);
    put("physics_flat_us", flatPhysicsUs);
    put("tweens_us", tweensUs);
    put("tweens_flat_us", flatTweensUs);
    put("anim_us", animationUs);
    put("anim_flat_us", flatAnimationUs);
    put("render_us", renderUs);
    put("render_flat_us", flatRenderUs);
    state.counters["physics_x"] = physicsUs / std::max(flatPhysicsUs, 1e-9);
    state.counters["tweens_x"] = tweensUs / std::max(flatTweensUs, 1e-9);
    state.counters["anim_x"] = animationUs / std::max(flatAnimationUs, 1e-9);
    state.counters["render_x"] = renderUs / std::max(flatRenderUs, 1e-9);
    state.counters["solid"] = static_cast<double>(physics.SolidContactCount());
    state.counters["solid_flat"] = flat.contacts;
    state.counters["triggers"] = static_cast<double>(physics.TriggerContactCount());
    state.counters["triggers_flat"] = flat.triggerHits;
    state.counters["tweens"] = static_cast<double>(Tweens::ActiveCount());
}
BENCHMARK(BM_RunnerBusiestFrameParts)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Runs one particle effect through the states Playing, Stopping and Stopped. Switching the object
 * on registers the system for stepping and may start a play; each Step then ages and moves the
 * particles, emits new ones while Playing, and checks whether the play is over. Stop and Clear end
 * in that same check, FinishIfDone, which is the one place that reports a stop and applies the
 * stop action. Emission works on intervals of time since the start delay, so its total does not
 * depend on the frame rate except for the particle limit.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/effects/EffectsSystem.h"

namespace engine {
namespace {

// Particles draw from their own generator so effects never shift the game's random sequence.
struct ParticleSeeds {
    // Kept as world state, so the count starts at 1 again after a Reset and systems made in the
    // same order draw the same sequences.
    uint32_t next = 1;
};
uint32_t NextSeed() { return World::Current().GetState<ParticleSeeds>().next++; }

// Begins at the children, so another particle system on the same object is not reached.
template <typename Fn>
void ForChildren(GameObject* go, Fn&& fn) {
    if (!go) return;
    for (Transform* child : go->GetTransform()->Children())
        for (ParticleSystem* ps : child->GetGameObject()->GetComponentsInChildren<ParticleSystem>(false))
            fn(*ps);
}

}  // namespace

ParticleSystem::ParticleSystem() : rng_(NextSeed()) {}

void ParticleSystem::SetStopCallback(std::function<void()> callback, const Object* owner) {
    stopCallback_ = std::move(callback);
    // An empty reference alone could not tell a callback without an owner from one whose owner is
    // gone.
    callbackHasOwner_ = owner != nullptr;
    callbackOwner_ = Ref<Object>(const_cast<Object*>(owner));
}

bool ParticleSystem::IsEmitting() const {
    if (state_ != State::Playing) return false;
    // With a delay of 0.5 and a duration of 1, a system that does not loop emits while time_ is
    // from 0.5 up to, but not including, 1.5.
    const float t = time_ - settings_.startDelay;
    return t >= 0 && (settings_.looping || t < settings_.duration);
}

void ParticleSystem::Play(bool withChildren) {
    PlaySelf();
    if (withChildren) ForChildren(GetGameObject(), [](ParticleSystem& ps) { ps.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    // Children go first, because stopping this system can disable or destroy the object through
    // its stop action.
    if (withChildren) ForChildren(GetGameObject(), [&](ParticleSystem& ps) { ps.StopSelf(behavior); });
    StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren)
        ForChildren(GetGameObject(), [](ParticleSystem& ps) {
            ps.particles_.clear();
            ps.FinishIfDone();
        });
    particles_.clear();
    FinishIfDone();
}

void ParticleSystem::PlaySelf() {
    // Playing again midway does not restart the clock. From Stopping it does, and the particles
    // still alive stay.
    if (state_ == State::Playing) return;
    state_ = State::Playing;
    stopReported_ = false;
    time_ = 0;
    emitCarry_ = 0;
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    if (state_ == State::Stopped) return;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles_.clear();
    // With particles left the system stays in Stopping, where Step still moves them but emits
    // none, until the last one dies.
    state_ = State::Stopping;
    FinishIfDone();
}

void ParticleSystem::Emit(int count) {
    // The limit may have been lowered below the number alive, hence the floor at zero. With a
    // limit of 1000 and 990 alive, a request for 25 adds 10.
    const int room = std::max(0, settings_.maxParticles - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    std::uniform_real_distribution<float> zeroOne(0.0f, 1.0f);
    for (int i = 0; i < count; ++i) {
        Vector3 dir;
        // Points outside the unit sphere are drawn again so that no direction is favoured, and
        // those near zero because they cannot be normalized reliably.
        do {
            dir = {unit(rng_), unit(rng_), unit(rng_)};
        } while (dir.SqrMagnitude() > 1 || dir.SqrMagnitude() < 1e-6f);
        dir = dir.Normalized();
        Particle p;
        // The distance is drawn evenly along the radius, which packs particles more densely near
        // the centre.
        p.position = dir * (settings_.shapeRadius * zeroOne(rng_));
        p.velocity = dir * settings_.startSpeed;
        p.lifetime = settings_.startLifetime;
        p.size = settings_.startSize;
        p.color = settings_.startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::EmitOverInterval(float from, float to) {
    if (to <= from) return;
    // The fraction of a particle is carried to the next step. At a rate of 10 and steps of 0.25 s,
    // the first makes 2.5, emits 2 and keeps 0.5; the second reaches 3 and emits 3.
    emitCarry_ += (to - from) * std::max(0.0f, settings_.rateOverTime);
    const int fromRate = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= static_cast<float>(fromRate);
    int fromBursts = 0;
    const float d = std::max(settings_.duration, 1e-4f);
    // Bursts at cycle time b of cycle k fire in the step whose interval [from, to) holds k*d + b.
    const long firstCycle = static_cast<long>(std::floor(from / d));
    // One step may span several cycles. With a duration of 0.5 and an interval from 0.4 to 1.2,
    // cycles 0 to 2 are tried and a burst at time 0 fires twice, at 0.5 and 1.0.
    const long lastCycle = static_cast<long>(std::floor(to / d));
    for (long k = firstCycle; k <= lastCycle; ++k)
        for (const auto& b : settings_.bursts) {
            const float at = static_cast<float>(k) * d + b.time;
            if (at >= from && at < to && (settings_.looping || b.time < d))
                fromBursts += std::max(0, b.count);
        }
    Emit(fromRate + fromBursts);
}

void ParticleSystem::Step(float dt) {
    if (state_ == State::Stopped) return;
    if (dt < 0 || !std::isfinite(dt)) dt = 0;
    const float before = time_ - settings_.startDelay;
    time_ += dt;
    const float now = time_ - settings_.startDelay;

    // A dead particle is overwritten by the last one, so order is not kept, and i stays put so
    // that the moved particle is stepped too.
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= settings_.gravity * dt;
        p.position += p.velocity * dt;
        ++i;
    }

    if (state_ == State::Playing && now > 0) {
        // Only the part after the delay counts: with a delay of 0.5, a step from 0.4 to 0.6 emits
        // for the interval 0 to 0.1. New particles are first aged in the next step.
        const float from = std::max(before, 0.0f);
        if (settings_.looping)
            EmitOverInterval(from, now);
        else
            EmitOverInterval(from, std::min(now, settings_.duration));
    }
    FinishIfDone();
}

void ParticleSystem::FinishIfDone() {
    if (state_ == State::Stopped || !particles_.empty()) return;
    if (state_ == State::Playing) {
        // A looping system, or one still in its delay or cycle, goes on.
        if (settings_.looping || time_ - settings_.startDelay < settings_.duration) return;
    }
    // Set before the callback runs, so that a Play inside it starts a new play instead of being
    // ignored.
    state_ = State::Stopped;
    if (stopReported_) return;
    stopReported_ = true;
    if (stopCallback_ && (!callbackHasOwner_ || callbackOwner_)) {
        // A copy: the callback may replace itself.
        auto callback = stopCallback_;
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error("The stop callback of the particle system on '" + GetName() + "' failed: " + e.what());
        }
    }
    // The callback may have destroyed the system or played it again, and then the stop action must
    // not follow.
    if (!Object::IsAlive() || !GetGameObject() || state_ != State::Stopped) return;
    switch (stopAction_) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            GetGameObject()->SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            Destroy(GetGameObject());
            break;
    }
}

void ParticleSystem::OnEnable() {
    World::Current().GetSystem<EffectsSystem>().Add(this);
    if (settings_.playOnAwake) {
        // A pooled effect switched on again plays from the start, and reports its new stop.
        particles_.clear();
        // PlaySelf ignores a system that is already Playing. Setting the state directly also means
        // that a play cut short here reports no stop.
        state_ = State::Stopped;
        PlaySelf();
    }
}

}  // namespace engine

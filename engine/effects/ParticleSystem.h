#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/ActiveComponentList.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
// What happens to the object once the system has stopped and its last particle is gone.
enum class ParticleStopAction { None, Disable, Destroy };

struct Particle {
    Vector3 position;  // local to the system's object
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;
};

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 1;
};

// Emits particles for the front end to draw. A cycle lasts `duration`; a looping system starts a new
// one at each end, a non-looping one stops emitting and stops by itself once its particles are gone.
// The stop callback runs exactly once per play, when the system has stopped (by itself or by Stop) and
// no particle is left; then the stop action is applied.
class ParticleSystem : public Component {
  public:
    ParticleSystem();
    bool WantsFrameCallbacks() const override { return false; }
    bool Draws() const override { return true; }

    // Playing and stopping also reach the particle systems of active children unless told otherwise.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);

    // Emitting, or past its last cycle with particles still alive; false after Stop.
    bool IsPlaying() const { return state_ == State::Playing; }
    bool IsEmitting() const;
    bool IsStopped() const { return state_ == State::Stopped; }
    // Whether any particle is alive or more will come.
    bool IsRunning() const { return state_ == State::Playing || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Seconds since the current play began, start delay included.
    float GetTime() const { return time_; }

    // The callback is dropped once its owner (when given) is destroyed.
    void SetStopCallback(std::function<void()> callback, const Object* owner = nullptr);
    void SetStopAction(ParticleStopAction action) { stopAction_ = action; }
    ParticleStopAction GetStopAction() const { return stopAction_; }

    struct Settings {
        float duration = 1;  // seconds of one cycle
        bool looping = false;
        float startDelay = 0;
        float startLifetime = 1;
        float startSpeed = 1;
        float startSize = 0.2f;
        Color startColor = Color::White();
        float gravity = 0;  // units per second squared, downwards
        int maxParticles = 1000;
        bool playOnAwake = true;  // plays from the start each time its object is switched on
        bool useUnscaledTime = false;
        float rateOverTime = 10;  // particles per second while emitting
        std::vector<ParticleBurst> bursts;
        float shapeRadius = 0;  // particles start within a sphere of this radius, moving outwards
    };
    Settings& GetSettings() { return settings_; }
    const Settings& GetSettings() const { return settings_; }

    void Step(float dt);
    void OnEnable() override;

  private:
    template <typename>
    friend class ActiveComponentList;
    enum class State { Stopped, Playing, Stopping };

    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void Emit(int count);
    void EmitOverInterval(float from, float to);
    // Stopped and empty: report once, then apply the stop action.
    void FinishIfDone();

    // First, next to the component's own flags: all the effects pass reads of a stopped system.
    State state_ = State::Stopped;
    bool listed_ = false;
    Settings settings_;
    std::vector<Particle> particles_;
    std::function<void()> stopCallback_;
    Ref<Object> callbackOwner_;
    bool callbackHasOwner_ = false;
    ParticleStopAction stopAction_ = ParticleStopAction::None;
    bool stopReported_ = true;
    float time_ = 0;
    float emitCarry_ = 0;
    std::minstd_rand rng_;
};

}  // namespace engine

#pragma once

namespace engine {

// The frame clock of the world. Game time is scaled by the time scale and stands still at 0;
// real time is not. Nothing here reads the wall clock: the main loop or a test feeds it.
class TimeState {
public:
    long FrameCount() const { return frameCount_; }
    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    float DeltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 1e-4f ? dt : 1e-4f; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    float MaximumDeltaTime() const { return maximumDeltaTime_; }
    void SetMaximumDeltaTime(float dt) { maximumDeltaTime_ = dt; }
    bool InFixedStep() const { return inFixedStep_; }

private:
    friend class World;
    long frameCount_ = 0;
    double gameTime_ = 0;
    double realTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float fixedDeltaTime_ = 0.02f;
    float timeScale_ = 1;
    float maximumDeltaTime_ = 1.0f / 3.0f;
    double fixedAccumulator_ = 0;
    bool inFixedStep_ = false;
};

// Static view of the current world's clock.
class Time {
public:
    static long FrameCount();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static double GameTime();
    static double RealTime();
    static float TimeScale();
    static void SetTimeScale(float scale);
};

}  // namespace engine

/*
 * Forwards each call to the clock of the current World, looked up anew each time, so no caller
 * holds on to another world's clock.
 */
#include "engine/core/Time.h"

#include "engine/core/World.h"

namespace engine {

long Time::FrameCount() { return World::Current().GetTime().FrameCount(); }
// Inside a fixed step this is the fixed delta, not the frame's.
float Time::DeltaTime() { return World::Current().GetTime().DeltaTime(); }
float Time::UnscaledDeltaTime() { return World::Current().GetTime().UnscaledDeltaTime(); }
float Time::FixedDeltaTime() { return World::Current().GetTime().FixedDeltaTime(); }
double Time::GameTime() { return World::Current().GetTime().GameTime(); }
double Time::RealTime() { return World::Current().GetTime().RealTime(); }
float Time::TimeScale() { return World::Current().GetTime().TimeScale(); }
void Time::SetTimeScale(float scale) { World::Current().GetTime().SetTimeScale(scale); }

}  // namespace engine

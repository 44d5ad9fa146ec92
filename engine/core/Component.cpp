/*
 * Handles a component's enabled switch, passes its name through to its game object, and starts and
 * stops routines it owns.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without an object only the flag changes; there are no states to refresh.
    if (!gameObject_) return;
    if (drawListed_) World::Current().RefreshDrawn(gameObject_);
    gameObject_->RefreshComponentStates();
}

const std::string& Component::GetName() const {
    // Static, so the returned reference stays valid.
    static const std::string empty;
    return gameObject_ ? gameObject_->GetName() : empty;
}

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // A dead, unattached or inactive component gets an empty handle and the routine never starts.
    if (!IsAlive() || !gameObject_ || !gameObject_->ActiveInHierarchy()) return {};
    return World::Current().GetRoutines().Start(std::move(routine), *this, gameObject_);
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    if (RoutineState* s = handle.Resolve())
        if (s->owner.Id() == GetHandleId()) World::Current().GetRoutines().Stop(*s);
}

void Component::StopAllCoroutines() {
    World::Current().GetRoutines().StopOwnedBy(this);
}

}  // namespace engine

/*
 * Finds the first live component implementing ITransformator and converts component pointers to
 * that interface, so callers can hold a plain component reference and cast it when needed.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "game/runner/interfaces/ITransformator.h"

namespace Runner::Modifiables {

// The component of the object that swaps its model, if any.
class TransformatorLookup {
public:
    static engine::Component* Find(const engine::GameObject& object) {
        for (const auto& component : object.Components())
            if (component && component->IsAlive() &&
                dynamic_cast<Interfaces::ITransformator*>(component.get()))
                return component.get();
        return nullptr;
    }
    // Null in gives null out, as does a component without the interface.
    static Interfaces::ITransformator* As(engine::Component* component) {
        return dynamic_cast<Interfaces::ITransformator*>(component);
    }
};

}  // namespace Runner::Modifiables

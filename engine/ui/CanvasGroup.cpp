/*
 * Keeps each enabled canvas group registered with the UI system, and works out what the groups at
 * and above a transform add up to. Nothing is cached: each query walks the parent chain again, so
 * a changed or reparented group counts from the next query on.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void CanvasGroup::OnEnable() { World::Current().GetSystem<UiSystem>().AddGroup(this); }

void CanvasGroup::OnDisable() {
    if (auto* ui = World::Current().FindSystem<UiSystem>()) ui->RemoveGroup(this);
}

// NaN is turned into 0 here, since a single one would make the whole product in InheritedAlpha
// NaN.
void CanvasGroup::SetAlpha(float alpha) { alpha_ = std::isnan(alpha) ? 0.0f : Mathf::Clamp01(alpha); }

namespace {
template <typename F>
void ForEachGroup(const Transform* from, F&& f) {
    for (const Transform* t = from; t; t = t->GetParent())
        for (CanvasGroup* g : t->GetGameObject()->GetComponents<CanvasGroup>())
            if (g->IsActiveAndEnabled()) f(*g);
}
}  // namespace

float CanvasGroup::InheritedAlpha(const Transform* from) {
    // Starting from 1 leaves a graphic under no group unchanged.
    float a = 1;
    ForEachGroup(from, [&](CanvasGroup& g) { a *= g.GetAlpha(); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const Transform* from) {
    bool ok = true;
    ForEachGroup(from, [&](CanvasGroup& g) { ok = ok && g.GetInteractable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const Transform* from) {
    bool ok = true;
    ForEachGroup(from, [&](CanvasGroup& g) { ok = ok && g.GetBlocksRaycasts(); });
    return ok;
}

}  // namespace engine

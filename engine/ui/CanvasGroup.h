#pragma once

#include "engine/core/Component.h"

namespace engine {

class Transform;

// Alpha, interactability and ray blocking for a whole subtree. Groups multiply down the tree: a
// child under two groups of alpha 0.5 draws at 0.25, and one group that does not block rays (or is
// not interactable) is enough to switch that off below it. A disabled group counts for nothing.
class CanvasGroup : public Component {
public:
    bool WantsFrameCallbacks() const override { return false; }
    void OnEnable() override;
    void OnDisable() override;

    float GetAlpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool GetInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool GetBlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // The groups on the object and above it.
    static float InheritedAlpha(const Transform* from);
    static bool AllowsInteraction(const Transform* from);
    static bool AllowsRaycasts(const Transform* from);

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine

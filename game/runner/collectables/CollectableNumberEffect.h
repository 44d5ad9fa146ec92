#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/runner/collectables/CollectableEffectBase.h"

// A number gate: adds or removes members, or multiplies the crowd, and shows its number.
class CollectableNumberEffect : public Runner::CollectableEffects::CollectableEffectBase {
public:
    // Set in the level.
    bool _useMultiply = false;
    int _increaseAmount = 0;
    float _multiplyRatio = 2;
    engine::Ref<engine::TextMesh> tmpValue;
    engine::Ref<engine::MeshRenderer> mesh;
    std::shared_ptr<engine::Material> increaseMat;
    std::shared_ptr<engine::Material> decreaseMat;

    // "x2", "x1.5" (in the current culture), "+5", "+0", "-3".
    std::string LabelText() const;

    void ApplyEffect(Runner::Managers::PopulationManagerBase* manager) override;
    void Start() override;
};

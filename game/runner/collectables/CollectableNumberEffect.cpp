/*
 * Turns one gate setting into both the label the player reads and the change the crowd undergoes.
 * Start picks the material and writes the text, while ApplyEffect reads the fields again when it
 * is called. Both depend on _useMultiply, which decides whether the ratio or the amount counts.
 */
#include "game/runner/collectables/CollectableNumberEffect.h"

#include "engine/core/Culture.h"
#include "game/battle/SoundManager.h"
#include "game/runner/managers/PopulationManagerBase.h"

std::string CollectableNumberEffect::LabelText() const {
    const engine::Culture& culture = engine::Culture::Current();
    // The minus sign comes with the formatted number, so -3 returns here as it is, while 0 goes on
    // to become "+0".
    if (!_useMultiply && _increaseAmount < 0) return culture.FormatInteger(_increaseAmount);
    // Appended, not concatenated: GCC 12 warns falsely on a literal plus a string.
    std::string label = _useMultiply ? "x" : "+";
    label += _useMultiply ? culture.FormatShortest(_multiplyRatio) : culture.FormatInteger(_increaseAmount);
    return label;
}

void CollectableNumberEffect::Start() {
    if (!tmpValue) return;
    // A multiplying gate always shows the increase look, whatever its ratio.
    const bool decreasing = !_useMultiply && _increaseAmount < 0;
    if (mesh) mesh->SetSharedMaterial(decreasing ? decreaseMat : increaseMat);
    tmpValue->SetText(LabelText());
}

void CollectableNumberEffect::ApplyEffect(Runner::Managers::PopulationManagerBase* manager) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayOneShot(sound->addUnit);
    if (!manager) return;
    if (_useMultiply)
        manager->MultiplyPopulation(_multiplyRatio);
    else
        manager->AddPopulation(_increaseAmount);
}

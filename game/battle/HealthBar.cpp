#include "game/battle/HealthBar.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Color.h"

namespace {

const engine::Color kGreen{0.30f, 0.85f, 0.35f, 1.0f};
const engine::Color kRed{0.92f, 0.26f, 0.24f, 1.0f};

}  // namespace

void HealthBar::SetData(bool isPlayer, int maxHeath) {
    if (_imgFill) _imgFill->SetSprite(isPlayer ? _sprFillGreen : _sprFillRed);
    if (_fillLook) _fillLook->SetColor(isPlayer ? kGreen : kRed);
    _maxHp = maxHeath;
    ApplyLook();
}

void HealthBar::UpdateValue(int currentHp) {
    // A kind without hit points would divide by zero; it has nothing left to show.
    const float share = _maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(_maxHp) : 0.0f;
    if (_sliderProgress) _sliderProgress->SetValue(share);
    ApplyLook();
}

void HealthBar::ApplyLook() {
    if (!_fillLook) return;
    const float share = _sliderProgress ? _sliderProgress->GetNormalizedValue() : 1.0f;
    const float shown = std::clamp(share, 0.0f, 1.0f);
    engine::Transform* fill = _fillLook->GetTransform();
    engine::Vector3 scale = fill->GetLocalScale();
    scale.x = shown;
    fill->SetLocalScale(scale);
    engine::Vector3 position = fill->GetLocalPosition();
    position.x = -(1.0f - shown) * _fillLookWidth * 0.5f;
    fill->SetLocalPosition(position);
}

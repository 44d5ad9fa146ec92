/*
 * Turns hit points into a share of the maximum, puts it on the slider, and sizes the world
 * picture's fill from the slider's normalized value. SetData must come before UpdateValue, since
 * it supplies the maximum to divide by.
 */
#include "game/battle/HealthBar.h"

#include <algorithm>

#include "engine/math/Color.h"

namespace {

const engine::Color kGreen{0.30f, 0.85f, 0.35f, 1.0f};
const engine::Color kRed{0.92f, 0.26f, 0.24f, 1.0f};

}  // namespace

void HealthBar::SetData(bool isPlayer, int maxHeath) {
    if (_imgFill) _imgFill->SetSprite(isPlayer ? _sprFillGreen : _sprFillRed);
    if (_barLook && _barLook->Parts().size() >= 2) _barLook->Parts()[1].color = isPlayer ? kGreen : kRed;
    _maxHp = maxHeath;
    ApplyLook();
}

void HealthBar::UpdateValue(int currentHp) {
    // A kind without hit points would divide by zero; it has nothing left to show.
    const float share = _maxHp > 0 ? static_cast<float>(currentHp) / static_cast<float>(_maxHp) : 0.0f;
    if (_sliderProgress) _sliderProgress->SetValue(share);
    ApplyLook();
}

void HealthBar::SetLookHeight(float height) {
    if (!_barLook) return;
    for (engine::SpritePart& part : _barLook->Parts()) part.center.y = height;
}

void HealthBar::ApplyLook() {
    if (!_barLook || _barLook->Parts().size() < 2) return;
    // Without a slider there is no stored share, so the fill stays full whatever UpdateValue
    // receives.
    const float share = _sliderProgress ? _sliderProgress->GetNormalizedValue() : 1.0f;
    const float shown = std::clamp(share, 0.0f, 1.0f);
    const engine::SpritePart& frame = _barLook->Parts()[0];
    engine::SpritePart& fill = _barLook->Parts()[1];
    const float inner = kWidth - 0.05f;
    // Anchored at the left end of the frame.
    fill.size.x = inner * shown;
    // With inner 0.90 and half the health, the fill is 0.45 wide and its center lies 0.225 left of
    // the frame's, which keeps its left edge at -0.45.
    fill.center.x = frame.center.x - inner * 0.5f + fill.size.x * 0.5f;
    fill.visible = shown > 0;
}

/*
 * Keeps a value within two ends and shows it through the right anchor of a fill rectangle. Changes
 * to the value, the ends or rounding go through SetValue, which constrains the value again and
 * redraws the fill.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Constrain(float v) const {
    if (std::isnan(v)) v = min_;
    // The ends are sorted first because std::clamp is undefined when the lower bound exceeds the
    // upper, and the minimum may be set above the maximum.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::SetValue(float value) {
    value_ = Constrain(value);
    UpdateVisuals();
}

void Slider::SetMinValue(float v) {
    if (!std::isfinite(v)) return;
    min_ = wholeNumbers_ ? std::round(v) : v;
    SetValue(value_);
}

void Slider::SetMaxValue(float v) {
    if (!std::isfinite(v)) return;
    max_ = wholeNumbers_ ? std::round(v) : v;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    if (whole) {
        min_ = std::round(min_);
        max_ = std::round(max_);
    }
    SetValue(value_);
}

float Slider::GetNormalizedValue() const {
    if (min_ == max_) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) t = 0;
    // With ends 0 and 10 and whole numbers, 0.25 gives 2.5, which Constrain rounds to 3, so the
    // normalised value reads back as 0.3.
    SetValue(Mathf::LerpUnclamped(min_, max_, Mathf::Clamp01(t)));
}

void Slider::SetFillRect(RectTransform* fill) {
    fillRect_ = fill;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    RectTransform* fill = fillRect_.Get();
    if (!fill) return;
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({GetNormalizedValue(), 1});
}

}  // namespace engine
